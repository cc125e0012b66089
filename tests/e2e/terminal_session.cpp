/*
 * Runs the game in a pseudo-terminal, or on plain pipes, and lets a test type at it and look at
 * the result. The constructor forks a leader, the leader forks the game, and the game's pid comes
 * back over a pipe. No thread reads in the background: output moves only when pump runs, which the
 * wait methods, paste and resize see to, and it then goes both to output_ and to the libvterm
 * screen. A test therefore waits for something before it looks at the screen. The slave side stays
 * open here, so modes and flags can be read even after the game has ended.
 */
#include "e2e/terminal_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// The lead byte carries the top bits and each following byte six more. U+2026 takes the three-byte
// branch: 0xE0 | 2, 0x80 | 0 and 0x80 | 0x26 give E2 80 A6.
void appendUtf8(std::string& out, std::uint32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Called only in a forked child, so the changes to the environment never reach the test runner.
// Removals come after settings: a name given in both ends up unset.
[[noreturn]] void execGame(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment,
                           const std::vector<std::string>& unset = {}) {
    for (const auto& [name, value] : environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    for (const std::string& name : unset) {
        unsetenv(name.c_str());
    }
    // The pointers borrow from `arguments`, which outlives the call because execv either replaces
    // the process or fails. The closing null is how execv finds the end of the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(DRAWPOKER_BINARY));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(DRAWPOKER_BINARY, argv.data());
    // _exit rather than exit: a failed child must not run the test runner's exit handlers or flush
    // its copied buffers. 127 is what a shell reports for a command it could not run.
    _exit(127);
}

// The job leader: owns the session, runs the game as its foreground job
// and ends the way the game ended.
[[noreturn]] void leadJob(int slave, int pidPipe, const TerminalSession::Options& options) {
    // Only a session leader without a terminal can take one as its controlling terminal, so setsid
    // has to come before TIOCSCTTY.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    const pid_t game = fork();
    if (game == 0) {
        setpgid(0, 0);
        // The new process group is still in the background here, and tcsetpgrp from the background
        // raises SIGTTOU, which would stop the game before it began.
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(slave, getpid());
        signal(SIGTTOU, SIG_DFL);
        // Whatever the test runner ignored or blocked, the game starts as
        // from a shell prompt: every signal does its usual work.
        for (int number = 1; number <= SIGRTMAX; ++number) {
            if (number != SIGKILL && number != SIGSTOP) {
                signal(number, SIG_DFL);
            }
        }
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // This has to follow the reset loop, which would undo it. An ignored signal stays ignored
        // across execv, so the game inherits it.
        if (options.ignoreHangUp) {
            signal(SIGHUP, SIG_IGN);
        }
        rlimit noCore{0, 0};  // the fatal-signal cases leave no core files
        setrlimit(RLIMIT_CORE, &noCore);
        dup2(slave, 0);
        dup2(slave, 1);
        if (options.errorPath.empty()) {
            dup2(slave, 2);
        } else {
            const int errors = open(options.errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(errors, 2);
        }
        // If the slave already were one of descriptors 0 to 2, closing it would take away a
        // standard stream.
        if (slave > 2) {
            close(slave);
        }
        execGame(options.arguments, options.environment, options.unset);
    }
    // Both sides of the fork set the group, because either may run first. Once the pid goes down
    // the pipe, the group is sure to exist.
    setpgid(game, game);
    [[maybe_unused]] ssize_t n = write(pidPipe, &game, sizeof game);
    close(pidPipe);
    // Closing the master hangs up the terminal and sends SIGHUP to the session leader. It has to
    // survive that to collect the game's status. Set after the fork, this leaves the game's own
    // handling alone.
    signal(SIGHUP, SIG_IGN);
    int status = 0;
    // Without WUNTRACED a stopped game does not end this wait, only a finished one does.
    while (waitpid(game, &status, 0) < 0 && errno == EINTR) {
    }
    // The leader dies of the same signal, so the test's waitpid sees WIFSIGNALED just as if it had
    // waited for the game itself. The default action must be restored first, above all for SIGHUP,
    // ignored above.
    if (WIFSIGNALED(status)) {
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
}

}  // namespace

TerminalSession::TerminalSession(const Options& options) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("openpty failed");
    }
    // Set before startModes_ is read, so the speed counts among the modes the game found.
    if (options.speed != 0) {
        termios line{};
        tcgetattr(slave_, &line);
        cfsetspeed(&line, options.speed);
        tcsetattr(slave_, TCSANOW, &line);
    }
    // The flag belongs to the open terminal, not to one descriptor, so the forked processes see it
    // too.
    if (options.nonBlocking) {
        fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) | O_NONBLOCK);
    }
    // Read before the game starts: once it runs it may change them at any moment.
    tcgetattr(slave_, &startModes_);
    int pidPipe[2];
    if (pipe2(pidPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    leader_ = fork();
    if (leader_ == 0) {
        close(master_);
        close(pidPipe[0]);
        leadJob(slave_, pidPipe[1], options);
    }
    // With this copy of the write end left open, the read below could wait forever if the leader
    // died without sending a pid.
    close(pidPipe[1]);
    if (read(pidPipe[0], &game_, sizeof game_) != static_cast<ssize_t>(sizeof game_)) {
        game_ = -1;
    }
    close(pidPipe[0]);
    // pump reads until nothing is left and paste writes until the buffer is full; both need the
    // master to return EAGAIN instead of blocking.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

    vterm_ = vterm_new(options.rows, options.columns);
    vterm_set_utf8(vterm_, 1);
    // The emulator's replies to queries, such as a cursor position report, go back to the game as
    // if typed.
    vterm_output_set_callback(
        vterm_,
        [](const char* bytes, std::size_t length, void* user) {
            auto* self = static_cast<TerminalSession*>(user);
            [[maybe_unused]] ssize_t n = write(self->master_, bytes, length);
        },
        this);
    screen_ = vterm_obtain_screen(vterm_);
    // libvterm keeps the pointer to this table, so it must outlive the constructor. Being static
    // it is shared by all sessions, which are told apart by the `this` passed with it.
    static VTermScreenCallbacks callbacks{};
    callbacks.settermprop = &TerminalSession::onTermProp;
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    // Without this libvterm would ignore a switch to the alternate screen.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

TerminalSession::~TerminalSession() {
    // Once exited_ is set the leader has been reaped and its pid may belong to another process, so
    // nothing is signalled.
    if (!exited_ && leader_ > 0) {
        // kill with -1 would address every process it may reach, so an unknown pid is left out.
        if (game_ > 0) {
            kill(game_, SIGKILL);
        }
        kill(leader_, SIGKILL);
        waitpid(leader_, nullptr, 0);
    }
    if (master_ >= 0) {
        close(master_);
    }
    if (slave_ >= 0) {
        close(slave_);
    }
    vterm_free(vterm_);
}

int TerminalSession::onTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<TerminalSession*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) {
        self->alternateScreen_ = value->boolean != 0;
    } else if (prop == VTERM_PROP_CURSORVISIBLE) {
        self->cursorVisible_ = value->boolean != 0;
    }
    // A nonzero result tells libvterm that the change was accepted; with 0 it would not store the
    // property.
    return 1;
}

void TerminalSession::type(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
}

// Reading between writes prevents a deadlock: a game blocked on its own full output would never
// get round to taking more input. An empty paste succeeds at once.
bool TerminalSession::paste(const std::string& bytes, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (master_ < 0 || std::chrono::steady_clock::now() > end) {
            return false;
        }
        const ssize_t n = write(master_, bytes.data() + at, bytes.size() - at);
        if (n > 0) {
            at += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            pump(10);  // the game may be waiting for its output to be read
        }
    }
    return true;
}

void TerminalSession::resize(int rows, int columns) {
    // What was written for the old size is interpreted at the old size. The emulator is then
    // resized before the kernel tells the game, so the redraw meets a screen of the new size.
    pump(0);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    vterm_set_size(vterm_, rows, columns);
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
}

void TerminalSession::signal(int number) {
    kill(game_, number);
}

void TerminalSession::holdOutput(bool held) {
    tcflow(slave_, held ? TCOOFF : TCOON);
}

void TerminalSession::closeTerminal() {
    close(master_);
    // The -1 tells pump, paste and the destructor that there is no master left to use.
    master_ = -1;
}

void TerminalSession::pump(int timeoutMs) {
    if (master_ < 0 || readingStopped_) {
        // Still sleeps for the time asked, so that waitUntil does not spin while there is nothing
        // to read.
        if (timeoutMs > 0) {
            poll(nullptr, 0, timeoutMs);
        }
        return;
    }
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) {
        return;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        output_.append(buffer, static_cast<std::size_t>(n));
        vterm_input_write(vterm_, buffer, static_cast<std::size_t>(n));
    }
    vterm_screen_flush_damage(screen_);
}

// The condition is tested at least once, even with a limit of zero, and always before the clock,
// so one that comes true in the last slice still counts.
bool TerminalSession::waitUntil(const std::function<bool()>& done,
                                std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        pump(0);
        if (done()) {
            return true;
        }
        if (Clock::now() >= end) {
            return false;
        }
        pump(10);
    }
}

bool TerminalSession::waitForText(const std::string& text, std::chrono::milliseconds limit) {
    return waitUntil([&] { return screenText().find(text) != std::string::npos; }, limit);
}

bool TerminalSession::waitForExit(int& status, std::chrono::milliseconds limit) {
    const bool ended = waitUntil(
        [&] {
            // A process can be reaped only once. Later calls skip waitpid and return the stored
            // status.
            if (!exited_ && waitpid(leader_, &exitStatus_, WNOHANG) == leader_) {
                exited_ = true;
            }
            return exited_;
        },
        limit);
    // The game may have written its last bytes between the previous read and its end; this picks
    // them up.
    pump(0);
    status = exitStatus_;
    return ended;
}

bool TerminalSession::waitForStop(std::chrono::milliseconds limit) {
    return waitUntil(
        [&] {
            // The game is the leader's child, not the runner's, so waitpid cannot report the stop
            // here. A line such as "1234 (drawpoker) T 1200" yields 'T'.
            const std::string path = "/proc/" + std::to_string(game_) + "/stat";
            FILE* file = std::fopen(path.c_str(), "r");
            if (file == nullptr) {
                return false;
            }
            char state = 0;
            // pid (comm) state ...
            const int got = std::fscanf(file, "%*d (%*[^)]) %c", &state);
            std::fclose(file);
            return got == 1 && state == 'T';
        },
        limit);
}

std::string TerminalSession::row(int r) const {
    int rows = 0;
    int columns = 0;
    vterm_get_size(vterm_, &rows, &columns);
    std::string text;
    for (int c = 0; c < columns; ++c) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
        // An untouched cell holds 0 and becomes a space, which keeps the columns in place.
        appendUtf8(text, cell.chars[0] == 0 ? ' ' : cell.chars[0]);
    }
    return text;
}

// Each row ends in a newline, so waitForText cannot find a text that wraps from one row to the
// next.
std::string TerminalSession::screenText() const {
    int rows = 0;
    int columns = 0;
    vterm_get_size(vterm_, &rows, &columns);
    std::string text;
    for (int r = 0; r < rows; ++r) {
        text += row(r) + "\n";
    }
    return text;
}

TerminalSession::Colours TerminalSession::coloursAt(int r, int c) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
    auto index = [](const VTermColor& colour, bool background) {
        // The default has to be tested first, since a default colour also carries an indexed or
        // RGB value. -2 stands for a colour given as RGB.
        if (background ? VTERM_COLOR_IS_DEFAULT_BG(&colour) : VTERM_COLOR_IS_DEFAULT_FG(&colour)) {
            return -1;
        }
        return VTERM_COLOR_IS_INDEXED(&colour) ? int{colour.indexed.idx} : -2;
    };
    return {index(cell.fg, false), index(cell.bg, true), cell.attrs.bold != 0,
            cell.attrs.reverse != 0};
}

int TerminalSession::fileFlags() const {
    return fcntl(slave_, F_GETFL);
}

termios TerminalSession::modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

long RefusedStart::errorLines() const {
    return std::count(errors.begin(), errors.end(), '\n');
}

// The options are taken by value, so the caller's errorPath stays as it was. The process id in the
// file name keeps parallel runs apart.
RefusedStart startRefused(TerminalSession::Options options, const std::string& name) {
    options.errorPath =
        ::testing::TempDir() + "drawpoker-e2e-" + name + "-" + std::to_string(getpid()) + ".txt";
    RefusedStart result;
    {
        // The inner scope ends the session, and a game still running with it, before the error
        // file is read.
        TerminalSession session(options);
        int status = 0;
        result.exitedWithOne =
            session.waitForExit(status) && WIFEXITED(status) && WEXITSTATUS(status) == 1;
        result.terminalOutput = session.output();
    }
    result.errors = readFile(options.errorPath);
    std::remove(options.errorPath.c_str());
    return result;
}

PlainRun runWithoutTerminal(const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        setsid();  // no controlling terminal either
        execGame(arguments, environment);
    }
    // The pipes report their end only when every write end is closed, the parent's copies
    // included.
    close(out[1]);
    close(err[1]);
    PlainRun run;
    // Both pipes are watched together: reading one to its end first could leave the game stuck on
    // the other once that was full.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    const auto end = Clock::now() + std::chrono::seconds(10);
    int open = 2;
    while (open > 0 && Clock::now() < end) {
        if (poll(fds, 2, 100) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && fds[i].revents != 0) {
                char buffer[4096];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fds[i].fd);
                    // poll skips negative descriptors, so a finished stream is not looked at
                    // again.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
    }
    if (open > 0) {
        // After ten seconds the child is killed so that waitpid returns; the status then shows
        // SIGKILL.
        kill(child, SIGKILL);
    }
    waitpid(child, &run.status, 0);
    return run;
}
