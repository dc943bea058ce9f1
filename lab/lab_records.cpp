/*
 * Turns lab settings and duel outcomes into text and back, and adds outcomes up into a matrix, a
 * CSV table and a summary. The parsers are strict: a field must be used up to its last character,
 * and failure comes back as nullopt or false, in most cases with a reason. Outcomes read from a
 * file would normally pass through SortLabOutcomes before BuildLabMatrix, because the matrix
 * counts every outcome it is given and does not notice repeats. LabMatrixCsv and LabSummary work
 * from the finished matrix, and the summary also needs the outcomes themselves for what depends on
 * a duel's index.
 */
#include "lab/lab_records.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace parabola {
namespace {

// The exact first line of a settings file. Parse refuses any text that starts differently, so
// changing it makes existing folders unreadable.
constexpr const char* kSettingsMagic = "parabola-lab 1";

// True only if the whole text is one number that fits T: "12x", an empty text, a leading space or
// an overflow all fail.
template <class T>
bool Number(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool Decimal(std::string_view text, double& value) {
    // Written with a fixed number of decimals; strtod reads them back.
    if (text.empty() || text.size() > 40) return false;
    // strtod needs a terminating null, which a view into a longer line does not have. It also
    // accepts "inf" and "nan", hence the isfinite test below.
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Keeps the given order, so {3, 7, 12} becomes "3,7,12". That order matters, as it sets the order
// of the schedule and of the matrix rows.
std::string HeroList(const std::vector<int>& heroes) {
    std::string out;
    for (int h : heroes)
        out += (out.empty() ? "" : ",") + std::to_string(h);
    return out;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a,,b" gives three and an empty line
// gives one empty piece. This lets callers check the field count. The pieces are views and last
// only as long as the text behind line.
std::vector<std::string_view> Split(std::string_view line, char by) {
    std::vector<std::string_view> out;
    size_t at = 0;
    for (;;) {
        const size_t next = line.find(by, at);
        out.push_back(line.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) return out;
        at = next + 1;
    }
}

// Rounds as it prints: 12.3456 with 3 decimals gives "12.346". Outcome lines depend on this for a
// stable text form.
std::string Fixed(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Quotes a field only when it holds a comma, a quote or a line end, and doubles each quote inside
// it, as CSV readers expect.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A hero without an entry still gets a usable label, such as "hero 12".
std::string NameOf(const LabNames& names, int hero) {
    auto it = names.find(hero);
    return it == names.end() ? "hero " + std::to_string(hero) : it->second;
}

std::string Percent(double rate) {
    return Fixed(rate * 100.0, 1) + " %";
}

}  // namespace

// Writes one line for each of the six keys Parse knows. A new key has to be added in both places,
// along with the count Parse checks at its end.
std::string LabSettings::Serialize() const {
    return std::string(kSettingsMagic) + "\nbuild " + build + "\nseed " + std::to_string(seed) +
           "\nduels-per-pair " + std::to_string(duelsPerPair) + "\nwins " + std::to_string(wins) +
           "\nheroes " + HeroList(heroes) + "\nshard " + std::to_string(shard.k) + "/" +
           std::to_string(shard.m) + "\n";
}

// Reads the magic line, then one "key value" line at a time. The first unknown key or bad value
// ends the reading, and why may be null if the caller does not want the reason.
std::optional<LabSettings> LabSettings::Parse(const std::string& text, std::string* why) {
    auto fail = [&](const std::string& what) -> std::optional<LabSettings> {
        if (why) *why = what;
        return std::nullopt;
    };
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kSettingsMagic) return fail("not a lab folder");
    LabSettings s;
    int seen = 0;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        // On a line without a space, space is npos, so the whole line becomes the key and the
        // value is empty, which none of the known keys accepts.
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        bool ok = true;
        if (key == "build") {
            s.build = value;
            ok = !value.empty();
        } else if (key == "seed") {
            ok = Number(value, s.seed);
        } else if (key == "duels-per-pair") {
            ok = Number(value, s.duelsPerPair) && s.duelsPerPair > 0;
        } else if (key == "wins") {
            ok = Number(value, s.wins) && s.wins >= 0;
        } else if (key == "heroes") {
            s.heroes.clear();
            for (std::string_view item : Split(value, ',')) {
                int h = 0;
                // Once one item fails, ok stays false for the rest of the list. An empty list
                // fails too, since Split gives one empty item and Number refuses it.
                ok = ok && Number(item, h) && h > 0;
                s.heroes.push_back(h);
            }
        } else if (key == "shard") {
            auto shard = ParseLabShard(value);
            ok = shard.has_value();
            if (ok) s.shard = *shard;
        } else {
            return fail("unknown setting '" + key + "'");
        }
        if (!ok) return fail("bad setting '" + line + "'");
        ++seen;
    }
    if (seen != 6) return fail("settings missing");
    return s;
}

// The shard is left out because shards of one run differ only there. Heroes are compared in order,
// so the same heroes listed differently count as another run.
bool LabSettings::SameRun(const LabSettings& o) const {
    return build == o.build && seed == o.seed && duelsPerPair == o.duelsPerPair && wins == o.wins &&
           heroes == o.heroes;
}

std::string LabSettings::Describe() const {
    return "seed " + std::to_string(seed) + ", " + std::to_string(duelsPerPair) +
           " duels per pair, heroes " + HeroList(heroes) + ", wins " + std::to_string(wins) +
           ", build " + build;
}

// Writes the eleven fields in the order of kLabDuelsHeader. Seconds and damage are rounded to
// three decimals, so a parsed line may differ slightly from the outcome in memory, but writing it
// again gives the same text for ordinary values.
std::string LabOutcomeLine(const LabOutcome& o) {
    const char* winner = o.winner == LabWinner::Hero       ? "hero"
                         : o.winner == LabWinner::Opponent ? "opponent"
                                                           : "none";
    return std::to_string(o.duel.hero) + "," + std::to_string(o.duel.opponent) + "," +
           std::to_string(o.duel.index) + "," + std::to_string(o.seed) + "," + winner + "," +
           std::to_string(o.turns) + "," + Fixed(o.gameSeconds, 3) + "," +
           std::to_string(o.heroHits) + "," + Fixed(o.heroDamage, 3) + "," +
           std::to_string(o.opponentHits) + "," + Fixed(o.opponentDamage, 3);
}

// The inverse of LabOutcomeLine, also used by the pool on what follows "result ". All eleven
// fields must be present and well formed; hero ids must be positive and the counts not negative.
// The winner, field 4, is a word and is matched separately below.
std::optional<LabOutcome> ParseLabOutcomeLine(std::string_view line) {
    const std::vector<std::string_view> f = Split(line, ',');
    if (f.size() != 11) return std::nullopt;
    LabOutcome o;
    if (!Number(f[0], o.duel.hero) || !Number(f[1], o.duel.opponent) ||
        !Number(f[2], o.duel.index) || !Number(f[3], o.seed) || !Number(f[5], o.turns) ||
        !Decimal(f[6], o.gameSeconds) || !Number(f[7], o.heroHits) ||
        !Decimal(f[8], o.heroDamage) || !Number(f[9], o.opponentHits) ||
        !Decimal(f[10], o.opponentDamage) || o.duel.hero <= 0 || o.duel.opponent <= 0 ||
        o.duel.index < 0 || o.turns < 0 || o.heroHits < 0 || o.opponentHits < 0)
        return std::nullopt;
    if (f[4] == "hero")
        o.winner = LabWinner::Hero;
    else if (f[4] == "opponent")
        o.winner = LabWinner::Opponent;
    else if (f[4] == "none")
        o.winner = LabWinner::None;
    else
        return std::nullopt;
    return o;
}

bool ReadLabOutcomes(const std::filesystem::path& file, std::vector<LabOutcome>& outcomes,
                     size_t* intactBytes, std::string* why) {
    // Binary mode keeps the offsets in text equal to byte offsets in the file, which intactBytes
    // relies on.
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // One past the last line end: for a text of two whole 10-byte lines and 4 more bytes it is 20,
    // and those 4 bytes are never parsed. Without any line end it is 0.
    const size_t intact = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    if (intactBytes) *intactBytes = intact;
    size_t at = 0;
    int lineNo = 0;
    while (at < intact) {
        const size_t end = text.find('\n', at);
        const std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++lineNo;
        // The header is skipped only as the first line and may be absent. Anywhere else it fails
        // to parse as a duel.
        if (lineNo == 1 && line == kLabDuelsHeader) continue;
        auto outcome = ParseLabOutcomeLine(line);
        // Reading stops at the first bad line, and the outcomes appended before it stay in the
        // vector. The message quotes at most 80 characters of the line.
        if (!outcome) {
            if (why)
                *why = file.string() + " line " + std::to_string(lineNo) + " is not a duel: '" +
                       std::string(line.substr(0, 80)) + "'";
            return false;
        }
        outcomes.push_back(*outcome);
    }
    return true;
}

// Sorting puts entries for the same duel of listed heroes side by side, so one pass that compares
// each outcome with the last one kept finds the repeats. On false the vector has been sorted but
// still holds its repeats.
bool SortLabOutcomes(const std::vector<int>& heroes, std::vector<LabOutcome>& outcomes,
                     std::string* why) {
    std::map<int, int> order;
    for (size_t i = 0; i < heroes.size(); ++i)
        order[heroes[i]] = int(i);
    // Orders by place in heroes rather than by id: with heroes {7, 3}, duels of 7 come before
    // those of 3. A hero not in the list sorts after all listed ones.
    auto key = [&](const LabOutcome& o) {
        auto h = order.find(o.duel.hero), p = order.find(o.duel.opponent);
        return std::array<int, 3>{h == order.end() ? INT32_MAX : h->second,
                                  p == order.end() ? INT32_MAX : p->second, o.duel.index};
    };
    std::stable_sort(outcomes.begin(), outcomes.end(),
                     [&](const LabOutcome& a, const LabOutcome& b) { return key(a) < key(b); });
    std::vector<LabOutcome> kept;
    kept.reserve(outcomes.size());
    for (const LabOutcome& o : outcomes) {
        if (!kept.empty() && kept.back().duel == o.duel) {
            // Compared as written lines, so results that differ only beyond the third decimal
            // count as the same.
            if (LabOutcomeLine(kept.back()) == LabOutcomeLine(o)) continue;
            if (why)
                *why = "duel " + std::to_string(o.duel.hero) + " v " +
                       std::to_string(o.duel.opponent) + " #" + std::to_string(o.duel.index) +
                       " has two different results (from different builds?)";
            return false;
        }
        kept.push_back(o);
    }
    outcomes = std::move(kept);
    return true;
}

// Uses heroes for both rows and columns, in the given order. The ids should be distinct, since
// each id maps to a single index. The cells hold sums; means and rates are worked out by whoever
// reads them.
LabMatrix BuildLabMatrix(const std::vector<int>& heroes, const std::vector<LabOutcome>& outcomes) {
    LabMatrix m;
    m.heroes = heroes;
    m.cells.assign(heroes.size() * heroes.size(), LabCell{});
    std::map<int, size_t> at;
    for (size_t i = 0; i < heroes.size(); ++i)
        at[heroes[i]] = i;
    for (const LabOutcome& o : outcomes) {
        auto h = at.find(o.duel.hero), p = at.find(o.duel.opponent);
        // Duels with a hero outside the list have no cell and are passed over.
        if (h == at.end() || p == at.end()) continue;
        // Row-major, as in LabMatrix::At: with 3 heroes, row 1 and column 2 give cell 1 * 3 + 2 =
        // 5.
        LabCell& c = m.cells[h->second * heroes.size() + p->second];
        ++c.games;
        // A duel without a winner adds to games but to neither wins nor losses, so those two can
        // sum to less than games.
        c.wins += o.winner == LabWinner::Hero;
        c.losses += o.winner == LabWinner::Opponent;
        c.turns += o.turns;
        c.seconds += o.gameSeconds;
        c.hits += o.heroHits;
        c.damage += o.heroDamage;
    }
    return m;
}

std::string LabMatrixCsv(const LabMatrix& m, const LabNames& names) {
    std::string out =
        "hero,opponent,games,wins,losses,mean_turns,mean_game_seconds,mean_damage_per_hit\n";
    for (size_t r = 0; r < m.heroes.size(); ++r)
        for (size_t c = 0; c < m.heroes.size(); ++c) {
            const LabCell& cell = m.At(r, c);
            // Avoids dividing by zero in an empty cell, whose means then come out as 0.00; the
            // games column still shows the true 0.
            const double games = std::max(1, cell.games);
            out += CsvField(NameOf(names, m.heroes[r])) + "," +
                   CsvField(NameOf(names, m.heroes[c])) + "," + std::to_string(cell.games) + "," +
                   std::to_string(cell.wins) + "," + std::to_string(cell.losses) + "," +
                   Fixed(cell.turns / games, 2) + "," + Fixed(cell.seconds / games, 2) + "," +
                   Fixed(cell.hits ? cell.damage / cell.hits : 0.0, 2) + "\n";
        }
    return out;
}

// With no games nothing is known, so the interval is the whole range. For 5 wins of 10 it is about
// 0.237 to 0.763, and for 10 of 10 about 0.722 to 1, where a plain normal interval would shrink to
// a point. The final clamps keep rounding from pushing an end outside 0 to 1.
std::array<double, 2> WilsonInterval(int wins, int games) {
    if (games <= 0) return {0.0, 1.0};
    constexpr double z = 1.959963984540054;
    const double n = games, p = double(wins) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string LabSummary(const LabMatrix& m, const std::vector<LabOutcome>& outcomes,
                       const LabNames& names) {
    const size_t n = m.heroes.size();
    size_t width = 0;
    for (int h : m.heroes)
        width = std::max(width, NameOf(names, h).size());
    // Pads to the longest name, counted in bytes. Only heroes of the matrix may be passed: a
    // longer name would make the unsigned subtraction wrap.
    auto padded = [&](int hero) {
        std::string name = NameOf(names, hero);
        return name + std::string(width - name.size(), ' ');
    };
    std::string out;

    // Both orders of a pair together: the pair's two cells are the same match-up.
    struct Pair {
        size_t a, b;
        int wins, games;
        double lean;
    };
    std::vector<Pair> pairs;
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b) {
            // Hero a's wins are its own in cell (a, b) plus the losses of b in cell (b, a): 30
            // wins in the first and 28 losses in the second, of 50 duels each, make 58 of 100.
            const int wins = m.At(a, b).wins + m.At(b, a).losses;
            const int losses = m.At(a, b).losses + m.At(b, a).wins;
            const int games = m.At(a, b).games + m.At(b, a).games;
            if (games == 0) continue;
            Pair p{a, b, wins, games, double(wins) / games};
            // Turned round if needed so that a is the side with more wins. The lean still divides
            // by all games, undecided ones included: 4 wins, 3 losses and 3 undecided give 40 %.
            if (losses > wins) p = {b, a, losses, games, double(losses) / games};
            pairs.push_back(p);
        }
    // Stable, so pairs with an equal lean stay in hero order and the text does not vary between
    // runs.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& x, const Pair& y) { return x.lean > y.lean; });
    out += "most lopsided pairs (both orders):\n";
    for (size_t i = 0; i < std::min<size_t>(5, pairs.size()); ++i) {
        const Pair& p = pairs[i];
        out += "  " + padded(m.heroes[p.a]) + " beats " + padded(m.heroes[p.b]) + " " +
               Percent(p.lean) + " (" + std::to_string(p.wins) + " of " + std::to_string(p.games) +
               ")\n";
    }

    out += "overall win rate against the other heroes (95 % interval):\n";
    for (size_t h = 0; h < n; ++h) {
        int wins = 0, games = 0;
        for (size_t o = 0; o < n; ++o) {
            // A mirror duel is a win and a loss for the same hero at once, so it says nothing
            // about its strength.
            if (o == h) continue;
            wins += m.At(h, o).wins + m.At(o, h).losses;
            games += m.At(h, o).games + m.At(o, h).games;
        }
        const auto [lo, hi] = WilsonInterval(wins, games);
        // A hero without duels prints 0.0 % with the interval [0.0, 100.0].
        const double rate = games ? double(wins) / games : 0.0;
        out += "  " + padded(m.heroes[h]) + " " + Fixed(rate * 100.0, 1) + " %  [" +
               Fixed(lo * 100.0, 1) + ", " + Fixed(hi * 100.0, 1) + "]  " + std::to_string(games) +
               " duels\n";
    }

    // Counted from the outcomes because who shot first depends on the duel's index, which the
    // cells do not keep.
    int mirrorWins = 0, mirrorGames = 0, firstWins = 0, decided = 0, undecided = 0;
    for (const LabOutcome& o : outcomes) {
        if (o.winner == LabWinner::None) {
            ++undecided;
            continue;
        }
        ++decided;
        const bool heroWon = o.winner == LabWinner::Hero;
        // Equal when the hero both started and won, or did neither. At index 3 the opponent
        // starts, so an opponent win compares false with false and counts for the first shooter.
        firstWins += heroWon == LabHeroStarts(o.duel.index);
        if (o.duel.hero == o.duel.opponent) {
            ++mirrorGames;
            mirrorWins += heroWon;
        }
    }
    if (mirrorGames) {
        const auto [lo, hi] = WilsonInterval(mirrorWins, mirrorGames);
        out += "mirror pairs: the hero's side won " + Percent(double(mirrorWins) / mirrorGames) +
               " of " + std::to_string(mirrorGames) + " [" + Fixed(lo * 100.0, 1) + ", " +
               Fixed(hi * 100.0, 1) + "]\n";
    }
    // The share is of decided duels only, and undecided ones are named separately when there are
    // any.
    out += "the side that shot first won " + Percent(decided ? double(firstWins) / decided : 0.0) +
           " of " + std::to_string(decided) + " decided duels";
    out += undecided ? "; " + std::to_string(undecided) + " found no winner in time\n" : "\n";
    return out;
}

}  // namespace parabola
