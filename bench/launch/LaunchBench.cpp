// Start-up and exit as the player meets them: every launch is a new process
// of the real program, watched from outside through the X server it draws on.
// Start runs from the launch to the first drawing into its main window once
// that is mapped; exit from the close request (what a window's close button
// sends) to the end of the process. The settings file is read through just
// before each launch, so it is in the page cache as for a player who starts
// the game again. The programs take turns, so a change in the machine's load
// falls on all of them alike.
//
// Usage: launch_bench [--runs N] [--program PELORIX] [--bare BARE-WINDOW]
// inside an X server with the DAMAGE extension (scripts/bench starts Xvfb).
#include "SampleRecords.h"
#include "ScreenWatch.h"
#include "Settings.h"


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

struct Launch {
    double StartMs;
    double ExitMs;
    double PeakMb;
    double CpuMs; // the process's whole run, which a busy machine stretches far less than the clock times
    double PageFaults; // of the whole run too: each first touch of a page, which a fresh process pays for
};

// One program to launch, and its figures over the runs.
struct Subject {
    std::string Name;
    std::vector<std::string> Arguments; // program first
    std::string SettingsFile;           // empty for none
    std::vector<Launch> Runs;
};

void ReadThrough(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
    }
}

// Changes whenever the file is written: a save replaces it by a new file.
std::string Stamp(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// A process's peak resident size counts its memory from before it started
// the program too, and a launch shares this one's, so the sample histories
// are made and dropped in a process of their own.
void WriteHistory(const std::string &path, int games)
{
    const pid_t writer = ::fork();
    if (writer == 0) {
        try {
            SaveSettings(path, BoardSetup{}, SampleRecords(games));
        } catch (const std::exception &error) {
            std::cerr << "launch_bench: " << error.what() << '\n';
            std::_Exit(1);
        }
        std::_Exit(0);
    }
    int status = 0;
    if (writer < 0 || ::waitpid(writer, &status, 0) != writer || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cannot write " + path);
}

Launch LaunchOnce(Display &display, const Subject &subject)
{
    constexpr auto Patience = std::chrono::seconds(30);
    if (!subject.SettingsFile.empty())
        ReadThrough(subject.SettingsFile);
    display.Drain(Clock::now());

    std::vector<char *> argv;
    for (const std::string &argument : subject.Arguments)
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
        throw std::runtime_error("cannot start " + subject.Arguments.front() + ": " + std::strerror(spawned));

    const std::optional<xcb_window_t> window = display.WaitForFirstPaint(launched + Patience);
    const Clock::time_point painted = Clock::now();
    if (!window) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error(subject.Name + ": no window was drawn");
    }

    // As a player would, who looks at the window before closing it.
    display.Drain(painted + std::chrono::milliseconds(300));
    const Clock::time_point closing = Clock::now();
    display.RequestClose(*window);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const Clock::time_point ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(subject.Name + ": the program did not end well");
    display.WaitUntilGone(*window, ended + std::chrono::seconds(5));
    const auto ms = [](const timeval &time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return {MsBetween(launched, painted), MsBetween(closing, ended), static_cast<double>(usage.ru_maxrss) / 1024.0,
            ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(usage.ru_minflt + usage.ru_majflt)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Field>
double MedianOf(const Subject &subject, Field field)
{
    std::vector<double> values;
    for (const Launch &run : subject.Runs)
        values.push_back(run.*field);
    return Median(values);
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void PrintTable(const std::vector<Subject> &subjects, int runs)
{
    const Subject &bare = subjects.front();
    const Subject &none = *std::find_if(subjects.begin(), subjects.end(),
                                        [](const Subject &subject) { return !subject.SettingsFile.empty(); });
    const double bareStart = MedianOf(bare, &Launch::StartMs);
    const double noneStart = MedianOf(none, &Launch::StartMs);
    std::printf("\nmedians of %d launches | start: launch to the main window painted | exit: close request to "
                "the end of the process | CPU, page faults: the whole run\n",
                runs);
    std::printf("%-24s %9s %9s %9s %13s %9s %10s %9s %12s\n", "", "file MB", "start ms", "x bare", "+ms vs none",
                "exit ms", "peak MB", "CPU ms", "page faults");
    for (const Subject &subject : subjects) {
        const double start = MedianOf(subject, &Launch::StartMs);
        const double fileMb =
            subject.SettingsFile.empty() ? 0.0 : static_cast<double>(fs::file_size(subject.SettingsFile)) / 1e6;
        char extra[32] = "-";
        if (!subject.SettingsFile.empty())
            std::snprintf(extra, sizeof extra, "%+.1f", start - noneStart);
        std::printf("%-24s %9.1f %9.1f %9.2f %13s %9.1f %10.1f %9.1f %12.0f\n", subject.Name.c_str(), fileMb, start,
                    start / bareStart, extra, MedianOf(subject, &Launch::ExitMs), MedianOf(subject, &Launch::PeakMb),
                    MedianOf(subject, &Launch::CpuMs), MedianOf(subject, &Launch::PageFaults));
    }
}

}

int main(int argc, char *argv[])
{
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    int runs = 15;
    std::string program = (here / "pelorix").string();
    std::string bareWindow = (here / "launch_bare_window").string();
    for (int i = 1; i < argc; i += 2) {
        // An option without its value is no option.
        const std::string option = i + 1 < argc ? argv[i] : "";
        if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--program")
            program = fs::absolute(argv[i + 1]).string();
        else if (option == "--bare")
            bareWindow = fs::absolute(argv[i + 1]).string();
        else {
            std::cerr << "usage: launch_bench [--runs N] [--program PELORIX] [--bare BARE-WINDOW]\n";
            return 2;
        }
    }

    try {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        Display display;
        std::string pattern = (fs::temp_directory_path() / "pelorix-launch-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        const fs::path folder = pattern;
        // Where a desktop session has it; Qt warns on every start without it.
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);

        std::vector<Subject> subjects{{"bare Qt window", {bareWindow}, {}, {}},
                                      {"bare, one line of text", {bareWindow, "--text"}, {}, {}}};
        for (const int games : {0, 10'000, 100'000}) {
            const std::string file = (folder / ("pelorix-" + std::to_string(games) + ".INI")).string();
            WriteHistory(file, games);
            subjects.push_back({"Pelorix, " + std::to_string(games) + " games",
                                {program, "--settings", file, "--seed", "1"}, file, {}});
        }

        std::printf("load average before: %s\n", LoadAverage().c_str());
        // The first round only brings the programs and their libraries into memory.
        for (int round = 0; round <= runs; ++round) {
            for (Subject &subject : subjects) {
                const std::string before = Stamp(subject.SettingsFile);
                const Launch launch = LaunchOnce(display, subject);
                if (Stamp(subject.SettingsFile) != before)
                    throw std::runtime_error(subject.Name + ": the settings file was rewritten");
                if (round > 0)
                    subject.Runs.push_back(launch);
            }
        }
        std::printf("load average after: %s\n", LoadAverage().c_str());
        PrintTable(subjects, runs);
        fs::remove_all(folder);
    } catch (const std::exception &error) {
        std::cerr << "launch_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
