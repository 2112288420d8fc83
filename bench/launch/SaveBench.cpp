// Saves and starts with long, odd and broken settings files, as a player meets
// them: every launch is a new process of the real program, watched from
// outside through the X server it draws on, its settings file put back and
// read through before each launch so that it is in the page cache. Start runs
// from the launch to the main window's first drawing; exit from the close
// request, whose save writes when the file needs it, to the end of the
// process; peak memory is the process's largest resident size. A start is
// set against the start with no games of the same round, and the median of
// those differences given, so that a busy spell of the machine weighs on both.
//
// Usage: save_bench [--runs N] [--program PELORIX] [--against OTHER] [--huge]
//                   [--only TEXT]
// inside an X server with the DAMAGE extension (scripts/bench starts Xvfb).
// --against takes turns with another build of the program, an older one say,
// and reports both; --huge adds the files of hundreds of megabytes; --only
// keeps the files whose name holds TEXT, and the file with no games that the
// others are counted against.
#include "ScreenWatch.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using screen_watch::Clock;
using screen_watch::Display;

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The records of SampleRecords, written as the game writes them.
void WriteRecordLines(std::ostream &out, int count, bool allKeys)
{
    std::string line;
    for (int i = 0; i < count; ++i) {
        const int side = 5 + i % 26;
        const std::string n = std::to_string(i);
        line = "Dims_" + n + "=" + std::to_string(side) + "x" + std::to_string(side) + "x" + std::to_string(3 + i % 4) +
               "\r\nPoints_" + n + "=" + std::to_string(100 + (i * 7919) % 5000) + "\r\n";
        if (allKeys)
            line += "BestMove_" + n + "=" + std::to_string(2 + i % 400) + "\r\nMoves_" + n + "=" +
                    std::to_string(10 + i % 90) + "\r\nBonus_" + n + "=" + std::to_string(i % 50) + "\r\n";
        out << line;
    }
    out << "Dims_" << count << "=???\r\n";
}

using Maker = std::function<void(std::ostream &)>;

Maker History(int games, const std::string &board, bool allKeys = true)
{
    return [=](std::ostream &out) {
        out << board << "[HighScore]\r\n";
        WriteRecordLines(out, games, allKeys);
    };
}

const std::string NoGames = "no games";

const std::string Board = "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n";

Maker RandomBytes(std::size_t bytes)
{
    return [bytes](std::ostream &out) {
        std::mt19937_64 random(31);
        std::vector<std::uint64_t> block(1 << 16);
        for (std::size_t done = 0; done < bytes; done += block.size() * 8) {
            for (auto &word : block)
                word = random();
            out.write(reinterpret_cast<const char *>(block.data()),
                      static_cast<std::streamsize>(std::min(bytes - done, block.size() * 8)));
        }
    };
}

// One line, no record in it.
Maker OneLine(std::size_t bytes)
{
    return [bytes](std::ostream &out) {
        const std::string block(1 << 20, 'q');
        out << "; ";
        for (std::size_t done = 0; done < bytes; done += block.size())
            out << block;
    };
}

struct Run {
    double StartMs;
    double ExitMs;
    double PeakMb;
};

struct Subject {
    std::string Name;
    std::string Fixture; // kept aside; empty for no file at all
    std::vector<std::vector<Run>> Runs; // per program
};

void CopyFile(const std::string &from, const std::string &to)
{
    fs::remove(to);
    if (!from.empty())
        fs::copy_file(from, to);
}

void ReadThrough(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
    }
}

Run LaunchOnce(Display &display, const std::string &program, const std::string &settings)
{
    constexpr auto Patience = std::chrono::seconds(60);
    if (fs::exists(settings))
        ReadThrough(settings);
    display.Drain(Clock::now());

    const std::vector<std::string> arguments{program, "--settings", settings, "--seed", "1"};
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point launched = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);

    const std::optional<xcb_window_t> window = display.WaitForFirstPaint(launched + Patience);
    const Clock::time_point painted = Clock::now();
    if (!window) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error("no window was drawn");
    }
    // A player looks at the window a while; a long history arrives meanwhile.
    display.Drain(painted + std::chrono::milliseconds(1500));
    const Clock::time_point closing = Clock::now();
    display.RequestClose(*window);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const Clock::time_point ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the program did not end well");
    display.WaitUntilGone(*window, ended + std::chrono::seconds(5));
    return {MsBetween(launched, painted), MsBetween(closing, ended), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Field>
double MedianOf(const std::vector<Run> &runs, Field field)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.*field);
    return Median(values);
}

// Of each round, how much later the window appeared than with no games.
double MedianAbove(const std::vector<Run> &runs, const std::vector<Run> &noGames)
{
    std::vector<double> differences;
    for (std::size_t round = 0; round < runs.size(); ++round)
        differences.push_back(runs[round].StartMs - noGames[round].StartMs);
    return Median(differences);
}

// The lowest and highest of the launches, as "low-high".
template <typename Field>
std::string RangeOf(const std::vector<Run> &runs, Field field)
{
    const auto [low, high] = std::minmax_element(runs.begin(), runs.end(),
                                                 [field](const Run &a, const Run &b) { return a.*field < b.*field; });
    char text[48];
    std::snprintf(text, sizeof text, "%.0f-%.0f", (*low).*field, (*high).*field);
    return text;
}

}

int main(int argc, char *argv[])
{
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    int runs = 5;
    bool huge = false;
    std::string only;
    std::vector<std::string> programs{(here / "pelorix").string()};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--huge") {
            huge = true;
        } else if (option == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--program" && i + 1 < argc) {
            programs.front() = fs::absolute(argv[++i]).string();
        } else if (option == "--against" && i + 1 < argc) {
            programs.push_back(fs::absolute(argv[++i]).string());
        } else if (option == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::cerr << "usage: save_bench [--runs N] [--program PELORIX] [--against OTHER] [--huge] [--only TEXT]\n";
            return 2;
        }
    }

    try {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        Display display;
        std::string pattern = (fs::temp_directory_path() / "pelorix-save-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        const fs::path folder = pattern;
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);

        std::vector<std::pair<std::string, Maker>> cases{
            {"no file", nullptr},
            {NoGames, History(0, Board)},
            {"100,000 games, nothing to save", History(100'000, Board)},
            {"100,000, board changed: splice",
             History(100'000, "[BoardSetup]\r\nWidth=9\r\nHeight=15\r\nColors=4\r\n")},
            {"100,000 without [BoardSetup]: merge", History(100'000, "")},
        };
        if (huge) {
            cases.push_back({"300 MB of random bytes", RandomBytes(300'000'000)});
            cases.push_back({"3,000,000 games", History(3'000'000, Board)});
            cases.push_back({"3,000,000 Dims and Points", History(3'000'000, Board, false)});
            cases.push_back({"80 MB in one line", OneLine(80'000'000)});
        }
        std::erase_if(cases, [&only](const auto &subject) {
            return subject.first != NoGames && subject.first.find(only) == std::string::npos;
        });
        std::vector<Subject> subjects;
        for (auto &[name, make] : cases) {
            std::string fixture;
            if (make) {
                fixture = (folder / ("fixture-" + std::to_string(subjects.size()) + ".INI")).string();
                std::ofstream out(fixture, std::ios::binary);
                make(out);
            }
            subjects.push_back({name, fixture, std::vector<std::vector<Run>>(programs.size())});
        }

        const std::string settings = (folder / "pelorix.INI").string();
        for (int round = 0; round <= runs; ++round) {
            for (Subject &subject : subjects) {
                for (std::size_t p = 0; p < programs.size(); ++p) {
                    CopyFile(subject.Fixture, settings);
                    const Run run = LaunchOnce(display, programs[p], settings);
                    if (round > 0)
                        subject.Runs[p].push_back(run);
                }
            }
        }

        std::printf("\nmedians of %d launches, with the lowest and highest | start: launch to the main window "
                    "painted; + ms vs none: against no games in the same round | exit: close request, with its "
                    "save, to the end of the process\n",
                    runs);
        const Subject &noGames =
            *std::find_if(subjects.begin(), subjects.end(), [](const Subject &s) { return s.Name == NoGames; });
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const double nonePeak = MedianOf(noGames.Runs[p], &Run::PeakMb);
            std::printf("\n%s\n%-38s %9s %9s %12s %11s %9s %11s %9s %14s\n", programs[p].c_str(), "settings file",
                        "file MB", "start ms", "+ms vs none", "start range", "exit ms", "exit range", "peak MB",
                        "+MB / file MB");
            for (const Subject &subject : subjects) {
                const std::vector<Run> &runsOf = subject.Runs[p];
                const double fileMb =
                    subject.Fixture.empty() ? 0.0 : static_cast<double>(fs::file_size(subject.Fixture)) / 1e6;
                const double start = MedianOf(runsOf, &Run::StartMs);
                const double peak = MedianOf(runsOf, &Run::PeakMb);
                char ratio[32] = "-";
                // The peak is in MiB, as the system counts it.
                if (fileMb > 0.5)
                    std::snprintf(ratio, sizeof ratio, "%.2f", (peak - nonePeak) / (fileMb * 1e6 / (1 << 20)));
                std::printf("%-38s %9.1f %9.1f %+12.1f %11s %9.1f %11s %9.1f %14s\n", subject.Name.c_str(), fileMb,
                            start, MedianAbove(runsOf, noGames.Runs[p]), RangeOf(runsOf, &Run::StartMs).c_str(),
                            MedianOf(runsOf, &Run::ExitMs), RangeOf(runsOf, &Run::ExitMs).c_str(), peak, ratio);
            }
        }
        fs::remove_all(folder);
    } catch (const std::exception &error) {
        std::cerr << "save_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
