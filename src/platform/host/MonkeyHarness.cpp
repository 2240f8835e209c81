/*
 * Plays random inputs in forked child processes and gathers what went wrong. The child sends one
 * line per event through a pipe; the parent reads to the end, collects the exit status and turns
 * both into an Outcome. Run adds the outcomes up and has each faulty one written out as a script.
 * Whatever the parent prepares before the fork is inherited by every run, while changes made in a
 * child end with it.
 */
#include "platform/host/MonkeyHarness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/automation/Automation.h"
#include "platform/automation/Invariants.h"
#include "platform/automation/Monkey.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

namespace tt {
namespace {
// One message a line from a run to the harness: "I input", "B broken rule", "F refused input",
// "Q" when the game quit.
void Send(int fd, char kind, const std::string& text = "") {
    std::string line = std::string(1, kind) + " " + text;
    // A line break inside the text would split the message, and its second half would be read as a
    // message of its own. "a\nb" is sent as "a b".
    for (char& c : line)
        if (c == '\n') c = ' ';
    line += '\n';
    // write may take only part of the line, so each round goes on from the first byte not yet
    // taken.
    for (size_t done = 0; done < line.size();) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}
}  // namespace

// A run is crashed or hung, not both. Either can come with broken or refused entries, for instance
// when a run stops at a broken rule and then exits with a non-zero status.
struct MonkeyHarness::Outcome {
    std::vector<std::string> inputs;
    std::vector<std::string> broken, refused;
    bool quit = false, crashed = false, hung = false;
    std::string ending;  // how a crashed run ended
};

std::string MonkeyHarness::Tally::Summary(const std::string& scene, uint64_t seed) const {
    return "monkey " + scene + ": " + std::to_string(inputs) + " inputs in " + std::to_string(runs) + " runs (seed " +
           std::to_string(seed) + "): " + std::to_string(crashes) + " crashes, " + std::to_string(hangs) + " hangs, " +
           std::to_string(broken) + " broken rules, " + std::to_string(refused) + " refused inputs";
}

void MonkeyHarness::Child(int out, const Options& options, const App::Hooks& hooks, uint64_t seed, long inputs) {
    ::alarm(kRunSeconds);
    // The fork copies the parent's generator, so without this every run would start from the same
    // numbers. The monkey below gets the same seed, which makes one number enough to repeat the
    // run.
    Random::Seed(seed);
    Settings::Reset();  // records in memory: a run never touches the player's file
    {
        // std::exit does not unwind the stack, so this scope is what destroys the engine, the
        // automation and the monkey before the process ends.
        Engine engine;
        App::BuildEngine(engine, options, hooks, options.monkey);
        Automation automation(engine);
        Monkey monkey(automation, seed);
        for (long i = 0; i < inputs; ++i) {
            const std::string line = monkey.NextLine();
            Send(out, 'I', line);  // before it runs: a crash still leaves the input that caused it
            Automation::Result r = automation.ExecuteLine(line);
            if (!r.ok) Send(out, 'F', r.error);
            const std::vector<std::string> broken = Invariants::Broken(SceneManager::activeSceneName());
            for (const std::string& b : broken) Send(out, 'B', b);
            // Tested after both kinds of report are sent, so an input that is refused and also
            // breaks a rule shows up as both.
            if (!r.ok || !broken.empty()) break;
            if (SceneManager::QuitRequested()) {
                Send(out, 'Q');
                break;
            }
        }
    }
    Log::Close();
    ::close(out);
    std::fflush(nullptr);
    std::exit(0);  // through the exit handlers, so the leak check runs for this run too
}

MonkeyHarness::Outcome MonkeyHarness::RunOne(const Options& options, const App::Hooks& hooks, uint64_t seed,
                                             long inputs) {
    Outcome o;
    int fds[2];
    if (::pipe(fds) != 0) {
        o.crashed = true;
        o.ending = "cannot make a pipe";
        return o;
    }
    std::fflush(nullptr);  // nothing buffered may be written twice
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Ends in std::exit and does not return, so the child never reaches the parent's code
        // below.
        Child(fds[1], options, hooks, seed, inputs);
    }
    ::close(fds[1]);
    std::string received;
    char buf[4096];
    // Read to the end before waitpid: a child with more to say than the pipe holds would block in
    // write while the parent waited for it to exit. The end comes only once every write end is
    // closed, the parent's own copy included.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        received.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    // After a failed fork there is no child to write, so the loop above has already ended with
    // nothing received.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        o.crashed = true;
        o.ending = "the run could not be started";
        return o;
    }
    std::istringstream lines(received);
    for (std::string line; std::getline(lines, line);) {
        const std::string text = line.size() > 2 ? line.substr(2) : "";
        switch (line.empty() ? ' ' : line[0]) {
            case 'I': o.inputs.push_back(text); break;
            case 'B': o.broken.push_back(text); break;
            case 'F': o.refused.push_back(text); break;
            case 'Q': o.quit = true; break;
            default: break;
        }
    }
    // The child's alarm kills it with SIGALRM, so that signal means a hang and other signals a
    // crash. A process that waitpid reports here was either killed or exited, so the else branch
    // can read its exit status.
    if (WIFSIGNALED(status)) {
        o.hung = WTERMSIG(status) == SIGALRM;
        o.crashed = !o.hung;
        o.ending = o.hung ? "no end within " + std::to_string(kRunSeconds) + " s"
                          : "ended by signal " + std::to_string(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        o.crashed = true;  // a sanitizer's report (a leak, an error) or an abort
        o.ending = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return o;
}

void MonkeyHarness::Report(const Options& options, const App::Hooks& hooks, const Outcome& o, uint64_t seed,
                           const std::string& replayDir) {
    const std::string file = replayDir + "/monkey-" + options.monkey + "-" + std::to_string(seed) + ".tts";
    std::ofstream out(file);
    // The most telling cause is named first: the crash or hang, then a broken rule, then a
    // refusal. The last front() relies on Run calling this only for a faulty outcome, so one of
    // the lists has an entry by then.
    std::string what = o.crashed || o.hung ? o.ending : !o.broken.empty() ? o.broken.front() : o.refused.front();
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
    out << "# monkey run on " << options.monkey << ": " << what << "\n# replay: " << hooks.product.command
        << " --headless --size " << size
        << " --seed " << seed << " --scene " << options.monkey << " --data-dir $(mktemp -d) --script " << file << "\n";
    // The list includes the input that was running at the fault, since it was sent before it was
    // executed.
    for (const std::string& line : o.inputs) out << line << "\n";
    std::fprintf(stderr, "monkey %s, seed %llu: %s after %zu inputs (last: %s); replay with %s\n", options.monkey.c_str(),
                 static_cast<unsigned long long>(seed), what.c_str(), o.inputs.size(),
                 o.inputs.empty() ? "none" : o.inputs.back().c_str(), file.c_str());
    for (const std::string& b : o.broken) std::fprintf(stderr, "  broken: %s\n", b.c_str());
    for (const std::string& f : o.refused) std::fprintf(stderr, "  refused: %s\n", f.c_str());
}

MonkeyHarness::Tally MonkeyHarness::Run(const Options& options, const App::Hooks& hooks, const std::string& replayDir) {
    Tally t;
    // Made once here, the sounds are in every forked run, instead of made again in each. The
    // game cannot tell: they are the same clips, drawn without its random numbers.
    AudioSystem::Bank().Preload();
    const uint64_t first = options.seed.value_or(1);
    // Counts inputs played, not runs planned. A goal of 600 takes runs of 250, 250 and 100 with
    // seeds 1, 2 and 3 if none ends early; a run that stops short leaves its rest to further runs
    // with further seeds.
    while (t.inputs < options.inputs) {
        const uint64_t seed = first + static_cast<uint64_t>(t.runs);
        const Outcome o = RunOne(options, hooks, seed, std::min(kInputsPerRun, options.inputs - t.inputs));
        ++t.runs;
        t.inputs += static_cast<long>(o.inputs.size());
        t.crashes += o.crashed;
        t.hangs += o.hung;
        // Counts runs, not faults: three broken rules in one run add 1. A run with several kinds
        // of fault is counted under each.
        t.broken += !o.broken.empty();
        t.refused += !o.refused.empty();
        if (o.crashed || o.hung || !o.broken.empty() || !o.refused.empty()) Report(options, hooks, o, seed, replayDir);
        if (o.inputs.empty()) break;  // a run that takes no input would come round forever
    }
    return t;
}

}  // namespace tt
