#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <vterm.h>

// The game run in a pseudo-terminal the way a shell runs it: a small job
// leader owns the terminal's session and starts the game in its own
// foreground process group, so that stopping and continuing work as at a
// prompt. Everything the game writes goes through libvterm, which keeps the
// screen as a terminal would show it.
class TerminalSession {
  public:
    struct Options {
        int rows = 25;
        int columns = 40;
        std::map<std::string, std::string> environment = {
            {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}};
        std::vector<std::string> arguments;
        bool ignoreHangUp = false;
        std::string errorPath;           // standard error to this file, not the terminal
        std::vector<std::string> unset;  // taken out of the game's environment
        speed_t speed = 0;               // the line's baud rate; 0 keeps the pty's own
        bool nonBlocking = false;        // the terminal left O_NONBLOCK, as by another program
    };

    explicit TerminalSession(const Options& options);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Keys, as the terminal would send them.
    void type(const std::string& bytes);
    // A paste: every byte, as fast as the game takes them, its output read
    // meanwhile. False when the game stopped taking them before the limit.
    bool paste(const std::string& bytes,
               std::chrono::milliseconds limit = std::chrono::seconds(60));
    // The window changes size: the kernel tells the game's process group.
    void resize(int rows, int columns);
    void signal(int number);
    void closeTerminal();
    // Output stopped as by flow control: the game's writes wait, until let go.
    void holdOutput(bool held);
    // The terminal stops reading what the game writes (a stalled emulator or
    // connection) until told to go on: its buffer fills, and the game's
    // writes wait or fail.
    void stopReading(bool stopped) { readingStopped_ = stopped; }

    // Reads what the game wrote until `done` holds or the time is up.
    bool waitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(20));
    bool waitForText(const std::string& text,
                     std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits for the game to end; its exit status as waitpid gives it.
    bool waitForExit(int& status, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits until the game's process is stopped (job control).
    bool waitForStop(std::chrono::milliseconds limit = std::chrono::seconds(20));

    std::string row(int r) const;  // 0-based, as UTF-8
    std::string screenText() const;
    struct Colours {
        int ink;  // palette index, or -1 for the terminal's default
        int background;
        bool bold;
        bool reverse;
    };
    Colours coloursAt(int r, int c) const;

    bool alternateScreen() const { return alternateScreen_; }
    bool cursorVisible() const { return cursorVisible_; }
    const std::string& output() const { return output_; }
    termios modes() const;
    // The modes the terminal had before the game was started.
    const termios& startModes() const { return startModes_; }
    // The open terminal's file status flags (O_NONBLOCK and the like), which
    // the game shares with every other process on it.
    int fileFlags() const;
    pid_t gamePid() const { return game_; }

  private:
    void pump(int timeoutMs);
    static int onTermProp(VTermProp prop, VTermValue* value, void* user);

    termios startModes_{};

    int master_ = -1;
    int slave_ = -1;
    pid_t leader_ = -1;
    pid_t game_ = -1;
    bool exited_ = false;
    int exitStatus_ = 0;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    std::string output_;
    bool alternateScreen_ = false;
    bool cursorVisible_ = true;
    bool readingStopped_ = false;
};

// Runs the game without a terminal: the exit status and what it wrote.
struct PlainRun {
    int status = 0;
    std::string out;
    std::string err;
};
PlainRun runWithoutTerminal(const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment = {});

// A start the game turns down, as the player meets it: whether it ended with
// exit status 1, what reached the terminal (nothing, when all is well) and
// what it wrote on standard error, into a file named after `name`.
struct RefusedStart {
    bool exitedWithOne = false;
    std::string terminalOutput;
    std::string errors;
    long errorLines() const;
};
RefusedStart startRefused(TerminalSession::Options options, const std::string& name);

// The whole of a file, or nothing where there is none.
std::string readFile(const std::string& path);

// The string capability of a terminal type, from terminfo.
std::string terminfoString(const std::string& terminal, const char* capability);
