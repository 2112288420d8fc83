/*
 * Starts this same program once for each worker, with the job on its command line, and reads the
 * result back from the exit code. In the started process RunAsStressWorker parses those arguments,
 * does the work and gives main the code to exit with.
 */
#include "StressWorkers.h"

#include "TempFolder.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace {

// The exit code of a worker that failed; any other is its number of games.
constexpr DWORD Failed = 0xFFFF;

}

std::vector<int> RunStressWorkers(int workers, const StressJob &job, StressWork)
{
    std::wstring self(32768, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));

    std::vector<HANDLE> processes;
    for (int worker = 0; worker < workers; ++worker) {
        // The order must match the indexes RunAsStressWorker reads. With the program itself this
        // makes six arguments, such as pelorix --worker 2 "path" 50 3000.
        std::wstring command = L"\"" + self + L"\" --worker " + std::to_wstring(worker) + L" \"" +
                               PathFromUtf8(job.path).wstring() + L"\" " + std::to_wstring(job.records) + L" " +
                               std::to_wstring(job.timeLeft.count());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &started)) {
            // The null holds the failed worker's place, so that results[i] still belongs to worker
            // i.
            processes.push_back(nullptr);
            continue;
        }
        ::CloseHandle(started.hThread);
        processes.push_back(started.hProcess);
    }

    std::vector<int> results;
    for (const HANDLE process : processes) {
        DWORD code = Failed;
        if (process) {
            ::WaitForSingleObject(process, INFINITE);
            ::GetExitCodeProcess(process, &code);
            ::CloseHandle(process);
        }
        // A worker's -1 travels as 0xFFFF and becomes -1 again here.
        results.push_back(code == Failed ? -1 : static_cast<int>(code));
    }
    return results;
}

std::optional<int> RunAsStressWorker(int, char **, StressWork work)
{
    // The wide command line, so that the file's path keeps every character.
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments)
        return std::nullopt;
    std::optional<int> code;
    // Other command lines leave the code empty, which tells main that this is no worker.
    if (count == 6 && std::wstring_view(arguments[1]) == L"--worker") {
        const StressJob job{Utf8FromPath(arguments[3]), std::stoi(arguments[4]),
                            std::chrono::milliseconds(std::stoll(arguments[5]))};
        const int saved = work(job, std::stoi(arguments[2]));
        code = saved < 0 ? static_cast<int>(Failed) : saved;
    }
    ::LocalFree(arguments);
    return code;
}
