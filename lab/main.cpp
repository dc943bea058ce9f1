// parabola-lab, the balance lab: every ordered pair of heroes played N times by the autopilot on
// both sides, over all cores, into a win-rate matrix (matrix.csv, matrix.png) and a summary.
// The duels are kept one line each as they end, so a stopped run goes on where it stopped.
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_module.h"
#include "engine/app/app.h"
#include "engine/app/build_id.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/storage/preference_store.h"
#include "game/ai/autopilot.h"
#include "game/foundation/game_modes.h"
#include "game/hub/game_catalogues.h"
#include "game/profile/content_paths.h"
#include "game/profile/player_pref_manager.h"
#include "game/services/save_failure_notice.h"
#include "game/soak/headless_duel.h"
#include "game/soak/soak_runner.h"
#include "lab/lab_picture.h"
#include "lab/lab_pool.h"
#include "lab/lab_records.h"
#include "lab/lab_schedule.h"

namespace fs = std::filesystem;

namespace parabola {
namespace {

// Turns the command line into one of four jobs: playing duels, joining shards, printing one duel,
// or serving as a worker process. main parses the options, sends a worker off first, and loads the
// catalogues before the other three, since the hero names come from them. RunLab locks the folder,
// compares its lab.txt, works out which scheduled duels are still to play and hands them to
// RunLabPool, whose callback appends the outcomes to duels.csv. RunWorker reads duel requests on
// standard input and answers on standard output. RunLab and Merge both end in FinishFolder once
// the schedule is complete; resuming and merging rest on lab.txt and duels.csv.
constexpr const char* kUsage =
    "usage: parabola-lab --duels-per-pair N [options]\n"
    "       parabola-lab --merge DIR... --out DIR\n"
    "       parabola-lab --show-duel HERO,OPPONENT,INDEX [options]\n"
    "\n"
    "Plays every ordered pair of heroes (mirror pairs included) N times, both sides driven by\n"
    "the autopilot, and writes matrix.csv, matrix.png and summary.txt into the output folder.\n"
    "A stopped run (Ctrl-C) keeps the duels it finished; the same command goes on from there.\n"
    "\n"
    "  --duels-per-pair N   duels for each ordered pair of heroes\n"
    "  --out DIR            the output folder (default lab-results)\n"
    "  --jobs J             processes side by side (default: one per core)\n"
    "  --shard K/M          play only the K-th of M shares of the duels (join with --merge)\n"
    "  --merge DIR...       join the shards' folders into --out and write the matrix\n"
    "  --heroes LIST        the hero ids to pair, e.g. 1,2,12 (default: all 21)\n"
    "  --seed S             the lab's seed, from which every duel's seed follows (default 1)\n"
    "  --wins W             the won matches the autopilot's records start from (default 40)\n"
    "  --show-duel H,O,I    print the game's command line that plays duel I of H against O\n"
    "  --help               this text\n";

// Hero ids run from 1 to this number. The usage text and the --heroes message spell out 21
// themselves, so they have to change together with it.
constexpr int kHeroCount = 21;

// Set in the signal handler and polled through the pool's stopRequested, hence the volatile
// sig_atomic_t: a handler may do little more than store such a flag.
volatile std::sig_atomic_t gStop = 0;

void OnInterrupt(int) {
    gStop = 1;
    // A second Ctrl-C ends the lab at once.
    std::signal(SIGINT, SIG_DFL);
}

// Zero and empty mean "not given" here: duelsPerPair 0 makes main print the usage, jobs 0 becomes
// the core count, and an empty merge or show leaves that job unchosen. ParseOptions refuses a
// typed 0 for the first two, so the marks stay unambiguous.
struct Options {
    int duelsPerPair = 0;
    fs::path out = "lab-results";
    int jobs = 0;
    LabShard shard;
    bool shardGiven = false;
    std::vector<fs::path> merge;
    std::vector<int> heroes;
    uint64_t seed = 1;
    int wins = 40;
    bool worker = false;
    bool help = false;
    std::optional<LabDuelId> show;
};

// The number must fill the whole text: for "12x" from_chars stops at the x, end is not the text's
// end, and the result is false. Values too large for T fail through error, and a minus sign fails
// for the unsigned seed.
template <class T>
bool Number(const std::string& text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& why) {
    // Takes the argument after the current one and moves the caller's i onto it, so the loop does
    // not read the value as an option. Empty when the command line ends first.
    auto value = [&](int& i) -> std::optional<std::string> {
        if (i + 1 >= argc) return std::nullopt;
        return std::string(argv[++i]);
    };
    bool heroesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::optional<std::string> v;
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--worker") {
            o.worker = true;
        } else if (arg == "--duels-per-pair") {
            // The comma expression stores the message in why and then returns false, so a refusal
            // fits in one statement. The tests run left to right, so *v is read only when a value
            // was there.
            if (!(v = value(i)) || !Number(*v, o.duelsPerPair) || o.duelsPerPair < 1)
                return why = "--duels-per-pair takes a count of 1 or more", false;
        } else if (arg == "--out") {
            if (!(v = value(i)) || v->empty()) return why = "--out takes a folder", false;
            o.out = *v;
        } else if (arg == "--jobs") {
            if (!(v = value(i)) || !Number(*v, o.jobs) || o.jobs < 1)
                return why = "--jobs takes a number of processes", false;
        } else if (arg == "--shard") {
            std::optional<LabShard> shard;
            if (!(v = value(i)) || !(shard = ParseLabShard(*v)))
                return why = "--shard takes K/M with 1 <= K <= M, e.g. 2/3", false;
            o.shard = *shard;
            o.shardGiven = true;
        } else if (arg == "--merge") {
            // Takes folders up to the next argument that starts with "--", so --out may follow the
            // list directly.
            while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0)
                o.merge.emplace_back(argv[++i]);
            if (o.merge.empty()) return why = "--merge takes the shards' folders", false;
        } else if (arg == "--heroes") {
            // A set drops repeats, so a smaller set than list means a hero was named twice: 1,2,2
            // gives 2 against 3 and is refused. A repeated id would put the same pairs into the
            // schedule twice.
            if (!(v = value(i)) || !ParseSoakHeroes(*v, o.heroes) ||
                std::set<int>(o.heroes.begin(), o.heroes.end()).size() != o.heroes.size())
                return why = "--heroes takes distinct hero ids 1..21, e.g. 1,2,12", false;
            heroesGiven = true;
        } else if (arg == "--seed") {
            if (!(v = value(i)) || !Number(*v, o.seed))
                return why = "--seed takes a whole number", false;
        } else if (arg == "--wins") {
            if (!(v = value(i)) || !Number(*v, o.wins) || o.wins < 0)
                return why = "--wins takes a count of 0 or more", false;
        } else if (arg == "--show-duel") {
            LabDuelId d;
            // Catches text after the third number: "3,14,7" converts three items, while "3,14,7x"
            // converts four and fails the comparison with 3.
            char tail = 0;
            if (!(v = value(i)) ||
                std::sscanf(v->c_str(), "%d,%d,%d%c", &d.hero, &d.opponent, &d.index, &tail) != 3 ||
                d.hero < 1 || d.hero > kHeroCount || d.opponent < 1 || d.opponent > kHeroCount ||
                d.index < 0)
                return why = "--show-duel takes HERO,OPPONENT,INDEX, e.g. 3,14,7", false;
            o.show = d;
        } else {
            return why = "unknown option '" + arg + "' (--help lists them)", false;
        }
    }
    // The default is filled in after the loop, so a --heroes list is not mixed with it.
    if (!heroesGiven)
        for (int h = 1; h <= kHeroCount; ++h)
            o.heroes.push_back(h);
    // hardware_concurrency may return 0 when the count is unknown; max keeps at least one process.
    if (o.jobs == 0) o.jobs = std::max(1u, std::thread::hardware_concurrency());
    return true;
}

// Asks the kernel for the running binary's path, because argv[0] may be a bare name found through
// PATH. RunLab gives this path to the pool, and GameProgram looks in its folder.
fs::path SelfPath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(argv0) : self;
}

// The game binary that the printed command lines name: the one built beside the lab.
std::string GameProgram(const fs::path& self) {
    // Without a game binary there, the bare name is printed and the shell has to find it through
    // PATH.
    const fs::path beside = self.parent_path() / "parabola";
    return fs::exists(beside) ? beside.string() : std::string("parabola");
}

// Needs the catalogues loaded beforehand, which main does. A hero without an entry is left out of
// the map, so readers must cope with a missing name, as ShowDuel does by printing the id.
LabNames HeroNames() {
    LabNames names;
    if (auto catalogues = GameCatalogues::Current())
        for (int h = 1; h <= kHeroCount; ++h)
            if (const CharacterShopData* c = catalogues->dataShop.GetCharacter(h))
                names[h] = c->nameItem;
    return names;
}

// A file that cannot be opened gives an empty string, the same as an empty file. Merge therefore
// asks fs::exists afterwards to choose its message.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ReplaceFileAtomically reports success as an empty string. The file is replaced rather than
// rewritten in place, so a stop in the middle does not leave half a lab.txt or duels.csv.
bool WriteFile(const fs::path& file, const std::string& text, std::string* why) {
    const std::string error =
        engine::ReplaceFileAtomically(file, std::vector<uint8_t>(text.begin(), text.end()), true);
    if (!error.empty() && why) *why = "cannot write " + file.string() + ": " + error;
    return error.empty();
}

// Rounds to whole seconds and drops the hours when there are none: 65 gives "1:05", 3725 gives
// "1:02:05", and a negative time counts as 0.
std::string Clock(double seconds) {
    const long s = std::lround(std::max(0.0, seconds));
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

// The worker: plays the duels named on standard input, one "result" line each.
int RunWorker(const Options& o) {
    // Declared before app so that it is destroyed after it: PlayerPrefManager and the save notice
    // get the raw pointer, and locals are destroyed in reverse order. It is filled further down,
    // once the app exists.
    std::unique_ptr<engine::PreferenceStore> store;
    engine::AppOptions appOptions;
    appOptions.headless = true;
    appOptions.extra["temp-profile"] = "";
    engine::UseHeadlessAudioDriver();
    engine::App app(appOptions);
    if (auto bad = LoadGameCatalogues(CatalogueDirectory())) {
        std::fprintf(stderr, "parabola-lab: %s\n", bad->c_str());
        return 1;
    }
    if (!GameFirstScene(appOptions)) return 2;
    store = std::make_unique<engine::PreferenceStore>(fs::path{});
    PlayerPrefManager::Install(store.get());
    InstallSaveFailureNotice(app.engine().scenes().persistent(), store.get());
    RegisterGame(app);
    // Standard output carries the result lines to the lab, so engine errors go to standard error
    // and lower levels are dropped. The explicit length is needed because a string_view need not
    // end in a null.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "error: %.*s\n", int(line.size()), line.data());
    });
    SetAutopilot(true);
    char request[256];
    // One request is played to its end before the next is read; the end of the input is the normal
    // way out, with exit code 0.
    while (std::fgets(request, sizeof request, stdin)) {
        LabDuelId id;
        if (!ParseLabRequestLine(request, id)) {
            std::fprintf(stderr, "parabola-lab worker: not a duel: %s", request);
            return 2;
        }
        // The first shot depends on the duel's index, and the starting hero takes side 0 of the
        // headless duel. The sides are turned back into hero and opponent once the result is in.
        const bool heroFirst = LabHeroStarts(id.index);
        HeadlessDuel duel;
        duel.typeMode = static_cast<int>(TYPE_MODE::FRIENDS);
        duel.heroMine = heroFirst ? id.hero : id.opponent;
        duel.heroOther = heroFirst ? id.opponent : id.hero;
        duel.wins = o.wins;
        // Follows from the lab's seed and the duel's id alone, so it does not matter which worker
        // plays the duel or in what order. ShowDuel derives the same seed again.
        duel.seed = LabDuelSeed(o.seed, id);
        const HeadlessDuelResult r =
            PlayHeadlessDuel(app.engine(), duel, [] { return engine::App::StopRequested(); });
        // A duel cut short gives no result line, so it stays unplayed and a later run picks it up.
        // 130 is the shell's code for an end by SIGINT, 128 + 2.
        if (r.stopped) return 130;
        // Places in the result's arrays. For 3 v 14 with the opponent starting, side 0 is hero 14
        // and side 1 is hero 3, so hero is 1, other is 0, and r.winner 1 counts as a win for hero
        // 3.
        const size_t hero = heroFirst ? 0 : 1, other = 1 - hero;
        LabOutcome out;
        out.duel = id;
        out.seed = duel.seed;
        // A duel that did not end, or whose winner is neither side, counts as None; PrintUndecided
        // lists such duels later.
        out.winner = !r.ended                 ? LabWinner::None
                     : r.winner == int(hero)  ? LabWinner::Hero
                     : r.winner == int(other) ? LabWinner::Opponent
                                              : LabWinner::None;
        out.turns = r.shots[0] + r.shots[1];
        out.gameSeconds = r.seconds;
        // The result counts what a side took, the outcome what a side dealt, so the hero's hits
        // and damage are read from the other side's entries.
        out.heroHits = r.hitsTaken[other];
        out.heroDamage = r.damageTaken[other];
        out.opponentHits = r.hitsTaken[hero];
        out.opponentDamage = r.damageTaken[hero];
        // The heap in use after each duel: a run must not grow it.
        std::printf("result %s\nheap %zu\n", LabOutcomeLine(out).c_str(),
                    size_t(mallinfo2().uordblks));
        // Output into a pipe is buffered in blocks; without the flush the lab would not see the
        // result while the worker waits for its next request.
        std::fflush(stdout);
    }
    return 0;
}

// One process at a time in a folder: two runs appending to one file would mix their duels.
class FolderLock {
  public:
    // LOCK_NB makes a second run fail at once instead of waiting. The kernel holds the lock on the
    // open descriptor, so a lab.lock file left behind by a finished or killed run does not block
    // the next one.
    bool Take(const fs::path& dir) {
        fd_ = ::open((dir / "lab.lock").c_str(), O_RDWR | O_CREAT, 0644);
        return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }

  private:
    int fd_ = -1;
};

// Writes the folder's closing files from its complete set of duels: the duels in schedule
// order, and for a whole run (not a shard) the matrix, its picture and the summary.
bool FinishFolder(const fs::path& dir, const LabSettings& settings,
                  std::vector<LabOutcome> outcomes, const LabNames& names, std::string* why) {
    // Duels arrive in the order the workers finish them; sorting the local copy makes duels.csv
    // independent of the number of processes. RunLab must have closed its append descriptor by
    // now, since the file it points to is replaced below.
    if (!SortLabOutcomes(settings.heroes, outcomes, why)) return false;
    std::string duels = std::string(kLabDuelsHeader) + "\n";
    for (const LabOutcome& o : outcomes)
        duels += LabOutcomeLine(o) + "\n";
    if (!WriteFile(dir / "lab.txt", settings.Serialize(), why) ||
        !WriteFile(dir / "duels.csv", duels, why))
        return false;
    // A single share has too few duels for the matrix, so it stops after lab.txt and duels.csv,
    // the two files that Merge reads.
    if (settings.shard.m > 1) {
        std::printf("shard %d/%d: %zu duels in %s; join the shards with parabola-lab --merge\n",
                    settings.shard.k, settings.shard.m, outcomes.size(), dir.c_str());
        return true;
    }
    const LabMatrix matrix = BuildLabMatrix(settings.heroes, outcomes);
    const std::string summary = LabSummary(matrix, outcomes, names);
    // The picture is drawn under a second name in the same folder and then renamed, so matrix.png
    // is either the old picture or the whole new one.
    const fs::path picture = dir / "matrix.png", part = dir / "matrix.png.part";
    if (!WriteFile(dir / "matrix.csv", LabMatrixCsv(matrix, names), why) ||
        !WriteFile(dir / "summary.txt", summary, why) ||
        !SaveLabHeatMap(matrix, names, settings, part, why))
        return false;
    std::error_code ec;
    fs::rename(part, picture, ec);
    if (ec) {
        if (why) *why = "cannot write " + picture.string() + ": " + ec.message();
        return false;
    }
    std::fputs(summary.c_str(), stdout);
    std::printf("wrote %s, %s, %s\n", (dir / "matrix.csv").c_str(), picture.c_str(),
                (dir / "summary.txt").c_str());
    return true;
}

// Lines of the undecided duels, each with the command that plays it alone.
void PrintUndecided(const std::vector<LabOutcome>& outcomes, const LabSettings& s,
                    const std::string& program) {
    // Counts the undecided duels met so far; the test lets the first five through and the rest
    // stay unprinted.
    int shown = 0;
    for (const LabOutcome& o : outcomes)
        if (o.winner == LabWinner::None && shown++ < 5)
            std::printf("no winner in time: %d v %d #%d: %s\n", o.duel.hero, o.duel.opponent,
                        o.duel.index, LabDuelCommand(program, s.seed, s.wins, o.duel).c_str());
}

// Exit codes: 0 for a finished run, 1 for a failed write or unplayed duels, 2 for a folder that
// does not fit this run or cannot be read, 3 for a folder whose lock was not taken, 130 for a
// stop.
int RunLab(const Options& o, const fs::path& self) {
    LabSettings settings;
    settings.build = engine::BuildId();
    settings.seed = o.seed;
    settings.duelsPerPair = o.duelsPerPair;
    settings.wins = o.wins;
    settings.heroes = o.heroes;
    settings.shard = o.shard;
    const fs::path& dir = o.out;
    std::error_code ec;
    // A folder that already exists is no error, and passing ec keeps a failure from throwing.
    fs::create_directories(dir, ec);
    // Held until RunLab returns, so the check of lab.txt, the appending and the closing files
    // belong to one run.
    FolderLock lock;
    if (!lock.Take(dir)) {
        std::fprintf(stderr, "parabola-lab: %s is in use by another lab run\n", dir.c_str());
        return 3;
    }
    std::string why;
    // lab.txt is written before the first duel, so even a run stopped early can be told from one
    // with other settings. Duels played with another seed or number of wins must not enter this
    // matrix.
    if (fs::exists(dir / "lab.txt")) {
        auto before = LabSettings::Parse(ReadText(dir / "lab.txt"), &why);
        if (!before) {
            std::fprintf(stderr, "parabola-lab: %s/lab.txt: %s\n", dir.c_str(), why.c_str());
            return 2;
        }
        // The shard is compared separately because Merge uses SameRun to accept different shards
        // of one run, while here another share must not continue in this folder.
        if (!before->SameRun(settings) || !(before->shard == settings.shard)) {
            std::fprintf(stderr,
                         "parabola-lab: %s holds another run (%s, shard %d/%d); this one is %s, "
                         "shard %d/%d: choose another --out\n",
                         dir.c_str(), before->Describe().c_str(), before->shard.k, before->shard.m,
                         settings.Describe().c_str(), settings.shard.k, settings.shard.m);
            return 2;
        }
    } else if (!WriteFile(dir / "lab.txt", settings.Serialize(), &why)) {
        std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
        return 1;
    }

    // What an earlier run of this command finished; a line cut by a stop is dropped.
    const fs::path duelsFile = dir / "duels.csv";
    std::vector<LabOutcome> outcomes;
    // The length in bytes of the part of duels.csv that ends in a whole line; 0 for a new file.
    size_t intact = 0;
    if (fs::exists(duelsFile)) {
        if (!ReadLabOutcomes(duelsFile, outcomes, &intact, &why)) {
            std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
            return 2;
        }
        // The cut tail must leave the file too, not just the list: writing appends, so the next
        // outcome would otherwise be glued onto the broken line.
        fs::resize_file(duelsFile, intact, ec);
    }
    const std::vector<LabDuelId> schedule =
        LabShardOf(LabSchedule(settings.heroes, settings.duelsPerPair), settings.shard);
    // What is left is the schedule minus the duels on file, kept in schedule order. With 21 heroes
    // and 10 per pair that is 21 * 21 * 10 = 4410 duels; if 1000 are on file, 3410 go to the pool.
    std::set<LabDuelId> done;
    for (const LabOutcome& out : outcomes)
        done.insert(out.duel);
    std::vector<LabDuelId> todo;
    for (const LabDuelId& d : schedule)
        if (!done.count(d)) todo.push_back(d);

    const int file = ::open(duelsFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (file < 0) {
        std::fprintf(stderr, "parabola-lab: cannot write %s\n", duelsFile.c_str());
        return 1;
    }
    // True for a new file and for one that held nothing whole, so the header is written once and a
    // resumed file keeps its own.
    if (intact == 0) {
        const std::string header = std::string(kLabDuelsHeader) + "\n";
        if (::write(file, header.data(), header.size()) != ssize_t(header.size())) return 1;
    }
    const size_t before = schedule.size() - todo.size();
    // The shard text is a temporary string, which lives until the end of this whole statement;
    // that is why its c_str() can be passed here but could not be stored before the call.
    std::printf(
        "parabola-lab: %zu duels (%zu heroes, %d per pair%s), %zu to play over %d "
        "processes, into %s\n",
        schedule.size(), settings.heroes.size(), settings.duelsPerPair,
        settings.shard.m > 1 ? (", shard " + std::to_string(settings.shard.k) + "/" +
                                std::to_string(settings.shard.m))
                                   .c_str()
                             : "",
        todo.size(), std::min<int>(o.jobs, std::max<int>(1, int(todo.size()))), dir.c_str());
    std::fflush(stdout);

    // The bar, on a terminal only: the played share and the time left at this session's pace.
    const bool bar = ::isatty(STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    // Set one second back so that the first unforced draw passes the 200 ms limit.
    auto lastDraw = start - std::chrono::seconds(1);
    size_t played = 0;
    auto draw = [&](bool force) {
        if (!bar) return;
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - lastDraw < std::chrono::milliseconds(200)) return;
        lastDraw = now;
        const double elapsed = std::chrono::duration<double>(now - start).count();
        const size_t total = schedule.size(), have = before + played;
        // An empty share, as when there are more shards than duels, shows a full bar instead of
        // dividing by zero. Otherwise the share is rounded down: 1100 of 4410 gives 30 * 1100 /
        // 4410 = 7 marks.
        const int width = 30, filled = total ? int(width * have / total) : width;
        std::string line = "\r[" + std::string(size_t(filled), '#') +
                           std::string(size_t(width - filled), '.') + "] " + std::to_string(have) +
                           "/" + std::to_string(total);
        // The pace counts this session's duels only, since the earlier ones took none of its time.
        // With 1000 from before and 100 played in 50 s, 3310 remain at 0.5 s each: 1655 s, shown
        // as "27:35 left".
        if (played > 0 && have < total)
            line += "  " + Clock(elapsed / double(played) * double(total - have)) + " left";
        else
            line += "  " + Clock(elapsed) + " so far";
        // The line starts with a carriage return and overwrites the last one; the trailing spaces
        // cover what a longer time text left behind.
        std::fprintf(stderr, "%s   ", line.c_str());
        std::fflush(stderr);
    };

    // Caught only while the pool runs. The default action is put back afterwards, so Ctrl-C during
    // the closing steps ends the process as usual.
    std::signal(SIGINT, OnInterrupt);
    LabPoolOptions pool;
    pool.self = self.string();
    pool.jobs = o.jobs;
    // Seed and wins are what RunWorker reads from its options; the duels themselves come as
    // requests.
    pool.workerArgs = {"--seed", std::to_string(settings.seed), "--wins",
                       std::to_string(settings.wins)};
    pool.errorLog = (dir / "lab.log").string();
    bool writeFailed = false;
    // Writes the line straight to the descriptor with no buffer of its own, so a finished duel
    // survives if the lab is killed right after. A short write counts as a failure. The callbacks
    // hold references to locals, which is fine because RunLabPool is called below within the same
    // function.
    pool.onOutcome = [&](const LabOutcome& out) {
        const std::string line = LabOutcomeLine(out) + "\n";
        if (::write(file, line.data(), line.size()) != ssize_t(line.size())) writeFailed = true;
        outcomes.push_back(out);
        ++played;
        draw(false);
    };
    // A failed write stops the pool too: further duels would be played and then lost.
    pool.stopRequested = [&] { return gStop != 0 || writeFailed; };
    pool.onTick = [&] { draw(false); };
    const LabPoolResult result = RunLabPool(todo, pool);
    std::signal(SIGINT, SIG_DFL);
    ::close(file);
    draw(true);
    if (bar) std::fputc('\n', stderr);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& p : result.problems)
        std::fprintf(stderr, "parabola-lab: %s\n", p.c_str());
    std::printf("played %zu duels in %.1f s", result.played, seconds);
    // The heap figures are printed only when there are some; 1048576 bytes make one MB here.
    if (result.heapFirst > 0) {
        std::printf("; the largest worker's heap held %.1f MB after its first duel, ",
                    result.heapFirst / 1048576.0);
        if (result.heapWarm > 0)
            std::printf("%.1f MB after its 200th, ", result.heapWarm / 1048576.0);
        std::printf("%.1f MB after its last", result.heapLast / 1048576.0);
    }
    std::printf("\n");
    // Tested before result.stopped, because a failed write also asks the pool to stop and would
    // otherwise be reported as an ordinary interruption.
    if (writeFailed) {
        std::fprintf(stderr, "parabola-lab: cannot write %s\n", duelsFile.c_str());
        return 1;
    }
    if (result.stopped) {
        std::printf(
            "stopped: %zu of %zu duels are kept in %s; the same command goes on from "
            "there\n",
            before + result.played, schedule.size(), dir.c_str());
        return 130;
    }
    // Covers a pool that ended without a stop but with duels left over. The matrix is not built
    // from a partial set; the finished duels stay in duels.csv for the next run.
    if (before + result.played < schedule.size()) {
        std::fprintf(stderr,
                     "parabola-lab: %zu duels were not played; the same command plays them\n",
                     schedule.size() - before - result.played);
        return 1;
    }
    PrintUndecided(outcomes, settings, GameProgram(self));
    if (!FinishFolder(dir, settings, outcomes, HeroNames(), &why)) {
        std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

// Reads the shards' folders into one list, checks it against the whole run's schedule and only
// then creates the output folder, so a refused merge writes nothing. Exit codes match RunLab's,
// without 130.
int Merge(const Options& o, const fs::path& self) {
    std::optional<LabSettings> joined;
    std::vector<LabOutcome> outcomes;
    std::string why;
    for (const fs::path& dir : o.merge) {
        auto settings = LabSettings::Parse(ReadText(dir / "lab.txt"), &why);
        if (!settings) {
            std::fprintf(stderr, "parabola-lab: %s: %s\n", dir.c_str(),
                         fs::exists(dir / "lab.txt") ? why.c_str() : "no lab.txt (not a lab run)");
            return 2;
        }
        // The first folder's settings are the measure for the later ones; the shard is not part of
        // this comparison.
        if (joined && !joined->SameRun(*settings)) {
            std::fprintf(stderr,
                         "parabola-lab: %s is another run (%s) than %s (%s); only shards of one "
                         "run join\n",
                         dir.c_str(), settings->Describe().c_str(), o.merge.front().c_str(),
                         joined->Describe().c_str());
            return 2;
        }
        if (!joined) joined = settings;
        // The same list is passed for each folder, so the outcomes gather there. No intact length
        // is asked for, as this function does not trim the shards' files.
        if (!ReadLabOutcomes(dir / "duels.csv", outcomes, nullptr, &why)) {
            std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
            return 2;
        }
    }
    // Holds a value because main calls Merge only with at least one folder, and a folder without
    // readable settings has returned above.
    LabSettings settings = *joined;
    // The default shard is the whole run. Without this reset FinishFolder would see the first
    // folder's share and stop before the matrix.
    settings.shard = {};
    if (!SortLabOutcomes(settings.heroes, outcomes, &why)) {
        std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
        return 2;
    }
    const std::vector<LabDuelId> schedule = LabSchedule(settings.heroes, settings.duelsPerPair);
    std::set<LabDuelId> have;
    for (const LabOutcome& out : outcomes)
        have.insert(out.duel);
    size_t missing = 0;
    std::optional<LabDuelId> first;
    for (const LabDuelId& d : schedule)
        if (!have.count(d)) {
            ++missing;
            if (!first) first = d;
        }
    // Two ways to fail: 2940 of 4410 duels on hand leaves 1470 missing, while none missing but a
    // larger set means duels from outside the schedule. When missing is not 0, first has been set,
    // so reading it is valid.
    if (missing || have.size() != schedule.size()) {
        if (missing)
            std::fprintf(stderr,
                         "parabola-lab: the folders hold %zu of the run's %zu duels (%zu missing, "
                         "the first %d v %d #%d): a shard is not finished or not listed\n",
                         have.size(), schedule.size(), missing, first->hero, first->opponent,
                         first->index);
        else
            std::fprintf(stderr, "parabola-lab: the folders hold duels of another schedule\n");
        return 1;
    }
    std::error_code ec;
    fs::create_directories(o.out, ec);
    FolderLock lock;
    if (!lock.Take(o.out)) {
        std::fprintf(stderr, "parabola-lab: %s is in use by another lab run\n", o.out.c_str());
        return 3;
    }
    PrintUndecided(outcomes, settings, GameProgram(self));
    if (!FinishFolder(o.out, settings, outcomes, HeroNames(), &why)) {
        std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
        return 1;
    }
    return 0;
}

// Plays nothing: it derives the seed and the first shot exactly as RunWorker does, prints the
// command, and adds the kept outcome if the output folder has one.
int ShowDuel(const Options& o, const fs::path& self) {
    const LabDuelId d = *o.show;
    const LabNames names = HeroNames();
    auto name = [&](int h) {
        auto it = names.find(h);
        return it == names.end() ? std::to_string(h) : it->second;
    };
    std::printf("duel %d v %d #%d: %s against %s, seed %llu; %s shoots first\n", d.hero, d.opponent,
                d.index, name(d.hero).c_str(), name(d.opponent).c_str(),
                static_cast<unsigned long long>(LabDuelSeed(o.seed, d)),
                LabHeroStarts(d.index) ? name(d.hero).c_str() : name(d.opponent).c_str());
    std::printf("%s\n", LabDuelCommand(GameProgram(self), o.seed, o.wins, d).c_str());
    std::vector<LabOutcome> outcomes;
    if (fs::exists(o.out / "duels.csv") &&
        ReadLabOutcomes(o.out / "duels.csv", outcomes, nullptr, nullptr))
        for (const LabOutcome& out : outcomes)
            if (out.duel == d && out.seed == LabDuelSeed(o.seed, d))
                std::printf("in %s: %s\n", o.out.c_str(), LabOutcomeLine(out).c_str());
    return 0;
}

}  // namespace
}  // namespace parabola

int main(int argc, char** argv) {
    using namespace parabola;
    Options o;
    std::string why;
    if (!ParseOptions(argc, argv, o, why)) {
        std::fprintf(stderr, "parabola-lab: %s\n", why.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Leaves before the catalogues are loaded here, because RunWorker loads them itself after
    // creating its App.
    if (o.worker) return RunWorker(o);
    const fs::path self = SelfPath(argv[0]);
    if (auto bad = LoadGameCatalogues(CatalogueDirectory())) {
        std::fprintf(stderr, "parabola-lab: %s\n", bad->c_str());
        return 1;
    }
    if (o.show) return ShowDuel(o, self);
    if (!o.merge.empty()) {
        // The number of duels and the shard come from the folders' lab.txt, so giving them here is
        // refused rather than ignored.
        if (o.duelsPerPair || o.shardGiven) {
            std::fprintf(stderr, "parabola-lab: --merge takes its settings from the shards\n");
            return 2;
        }
        return Merge(o, self);
    }
    // Asked-for help goes to standard output with code 0; the usage after an incomplete command
    // goes to standard error with code 2.
    if (o.duelsPerPair == 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return RunLab(o, self);
}
