#include "SectionKeys.h"

#include "IniLineStream.h"
#include "IniLines.h"
#include "NameIndex.h"

#include <cstring>
#include <memory>

namespace {

// Whether the line that to lies on holds only blanks before it: looked at
// from to backwards, which for nearly every line stops at once.
bool BlankBefore(const char *from, const char *to, bool blankAtFrom)
{
    while (to > from && IniLines::IsBlank(to[-1]))
        --to;
    return to == from ? blankAtFrom : to[-1] == '\n';
}

class SectionKeysScan {
public:
    SectionKeysScan(std::span<const SaverKey> keys, std::vector<std::optional<std::string>> &values) :
        keys_(keys), values_(values)
    {
        values_.assign(keys.size(), std::nullopt);
        for (const SaverKey &key : keys) {
            bool known = false;
            for (const std::string_view name : sections_)
                known = known || name == key.Section;
            if (!known)
                sections_.push_back(key.Section);
        }
        met_.assign(sections_.size(), false);
    }

    void Feed(std::string_view piece)
    {
        const char *const begin = piece.data();
        const char *const end = begin + piece.size();
        const char *p = begin;
        while (p < end) {
            if (inHeader_) {
                p = HeaderBytes(p, end);
                continue;
            }
            if (skipLine_) {
                const auto *newline =
                    static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (newline == nullptr)
                    break;
                p = newline + 1;
                LineStarts(at_ + static_cast<std::uint64_t>(p - begin));
                continue;
            }
            // Only a "[" with nothing but blanks before it on its line can
            // open a section.
            const char *bracket = static_cast<const char *>(std::memchr(p, '[', static_cast<std::size_t>(end - p)));
            const bool blankSoFar = BlankBefore(p, bracket ? bracket : end, lineBlank_);
            if (bracket == nullptr) {
                lineBlank_ = blankSoFar;
                break;
            }
            p = bracket + 1;
            if (blankSoFar) {
                inHeader_ = true;
                name_ = {};
            } else {
                skipLine_ = true;
            }
        }
        for (Body &body : bodies_)
            if (!body.done && body.start < at_ + piece.size())
                body.lines->Feed(piece.substr(static_cast<std::size_t>(body.start > at_ ? body.start - at_ : 0)));
        at_ += piece.size();
    }

    // Once the first section of every name has been read, nothing further
    // can change a value.
    bool Complete() const
    {
        for (const bool met : met_)
            if (!met)
                return false;
        for (const Body &body : bodies_)
            if (!body.done)
                return false;
        return opening_ == None;
    }

    void Finish()
    {
        for (Body &body : bodies_)
            if (!body.done)
                body.lines->Finish();
    }

private:
    struct Body {
        std::size_t section;
        std::uint64_t start;
        std::unique_ptr<IniLineStream> lines;
        bool done = false;
    };

    // The name of a line that may be a header, up to its "]".
    const char *HeaderBytes(const char *p, const char *end)
    {
        for (; p < end; ++p) {
            if (*p == '\n') {
                inHeader_ = false; // no header, then
                lineBlank_ = true;
                return p + 1;
            }
            if (*p == ']') {
                inHeader_ = false;
                skipLine_ = true;
                Header();
                return p + 1;
            }
            name_.Take(*p);
        }
        return p;
    }

    void Header()
    {
        if (name_.Long())
            return;
        for (std::size_t s = 0; s < sections_.size(); ++s) {
            if (!NameIndex::SameName(name_.Name(), sections_[s]))
                continue;
            if (!met_[s]) {
                met_[s] = true;
                opening_ = s;
            }
            return;
        }
    }

    // At the start of a line; a section whose header was the line before
    // begins here.
    void LineStarts(std::uint64_t offset)
    {
        lineBlank_ = true;
        skipLine_ = false;
        if (opening_ == None)
            return;
        const std::size_t s = opening_;
        opening_ = None;
        Body &body = bodies_.emplace_back(Body{s, offset, nullptr});
        const std::size_t index = bodies_.size() - 1;
        body.lines = std::make_unique<IniLineStream>([this, index](const IniLine &line) { BodyLine(index, line); });
    }

    void BodyLine(std::size_t index, const IniLine &line)
    {
        Body &body = bodies_[index];
        if (body.done)
            return;
        if (line.Type == IniLine::Kind::Section) {
            body.done = true;
            return;
        }
        if (line.Type != IniLine::Kind::Key || line.LongName)
            return;
        for (std::size_t k = 0; k < keys_.size(); ++k)
            if (!values_[k] && NameIndex::SameName(keys_[k].Section, sections_[body.section]) &&
                NameIndex::SameName(keys_[k].Key, line.Name))
                values_[k] = std::string(line.Value);
    }

    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::span<const SaverKey> keys_;
    std::vector<std::optional<std::string>> &values_;
    std::vector<std::string_view> sections_;
    std::vector<bool> met_; // the first section of the name has been met
    std::vector<Body> bodies_;
    std::uint64_t at_ = 0;    // where the piece being read starts
    bool lineBlank_ = true;   // only blanks since the line started
    bool skipLine_ = false;   // the rest of the line cannot open a section
    bool inHeader_ = false;   // behind a "[" that may open a section
    IniLines::NameBytes name_;
    std::size_t opening_ = None; // a section whose header line has not ended yet
};

}

FileReadStatus ReadSectionKeys(const PieceSource &source, std::span<const SaverKey> keys,
                               std::vector<std::optional<std::string>> &values)
{
    SectionKeysScan scan(keys, values);
    const FileReadStatus status = source([&scan](std::string_view piece) {
        scan.Feed(piece);
        return !scan.Complete();
    });
    scan.Finish();
    return status;
}
