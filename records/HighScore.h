#pragma once

#include "LongHistoryTurn.h"

#include <cstddef>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The result of one finished game.
struct t_HS {
    std::string Dims; // layout text, bytes as stored
    int Points = 0;   // bonus included
    int BestMove = 0;
    int Moves = 0;
    int Bonus = 0;

    friend bool operator==(const t_HS &, const t_HS &) = default;

    // Records live side by side in a few large blocks rather than in one
    // allocation each: a long history is loaded at every start, and each
    // allocation of its own costs a fresh process time it can feel.
    static void *operator new(std::size_t size);
    static void operator delete(void *record, std::size_t size) noexcept;
};

// Makes room for that many more records in one block, so a history of about
// that length is held in as few pages as it fits in.
void ReserveRecords(std::size_t count);

// Every finished game: the stored ones in file order, then each new one
// appended. Never reordered; records keep their address while the list grows.
//
// A long history may still be arriving from a second thread when the list is
// handed over: the first use of the list waits for it, so the window can be
// shown before the history is read.
class HighScoreList {
public:
    using Records = std::vector<std::unique_ptr<t_HS>>;
    using value_type = Records::value_type;
    using size_type = Records::size_type;
    using difference_type = Records::difference_type;
    using iterator = Records::iterator;
    using const_iterator = Records::const_iterator;

    HighScoreList() = default;
    explicit HighScoreList(Records records) : records_(std::move(records)) {}
    // The records the future brings come before any added meanwhile.
    explicit HighScoreList(std::future<Records> arriving) : arriving_(std::move(arriving)) {}

    iterator begin() { return Settled().begin(); }
    iterator end() { return Settled().end(); }
    const_iterator begin() const { return Settled().begin(); }
    const_iterator end() const { return Settled().end(); }
    size_type size() const { return Settled().size(); }
    bool empty() const { return Settled().empty(); }
    value_type &operator[](size_type i) { return Settled()[i]; }
    const value_type &operator[](size_type i) const { return Settled()[i]; }
    value_type &at(size_type i) { return Settled().at(i); }
    const value_type &at(size_type i) const { return Settled().at(i); }
    value_type &front() { return Settled().front(); }
    const value_type &front() const { return Settled().front(); }
    value_type *data() { return Settled().data(); }
    const value_type *data() const { return Settled().data(); }
    value_type &back() { return Settled().back(); }
    const value_type &back() const { return Settled().back(); }
    void push_back(value_type record) { Settled().push_back(std::move(record)); }
    void reserve(size_type count) { Settled().reserve(count); }
    void resize(size_type count) { Settled().resize(count); }
    void clear() { Settled().clear(); }
    iterator erase(const_iterator first, const_iterator last) { return Settled().erase(first, last); }
    template <typename Iterator>
    iterator insert(const_iterator at, Iterator first, Iterator last)
    {
        return Settled().insert(at, first, last);
    }

private:
    Records &Settled() const
    {
        if (arriving_.valid()) {
            OpenLongHistories();
            Records arrived = arriving_.get();
            arrived.insert(arrived.end(), std::make_move_iterator(records_.begin()),
                           std::make_move_iterator(records_.end()));
            records_ = std::move(arrived);
        }
        return records_;
    }

    mutable Records records_;
    mutable std::future<Records> arriving_;
};
