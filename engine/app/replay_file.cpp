/*
 * Turns a recording into checksummed text and back, and moves that text to and from disk.
 * Serialize writes one line per item, passing contents that could break a line through Escape or
 * Hex, and closes with the CRC line; Save hands the result to the atomic file writer. Load reads
 * the bytes and gives them to Parse, which checks size, magic word and checksum before it looks at
 * single lines. Writer and parser mirror each other, so a change to a line's layout has to be made
 * in both, with kFormat telling layouts apart.
 */
#include "engine/app/replay_file.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "engine/io/atomic_file.h"
#include "engine/storage/store_format.h"

namespace engine {
namespace {

// Parse also wants the space after this word, so a longer word with the same start is refused.
constexpr const char* kMagic = "parabola-replay";

// Bytes outside printable ASCII, spaces and '%' become %XX, so any text fits on one line.
std::string Escape(const std::string& text) {
    std::string out;
    // Unsigned, so that a byte such as 0xC3 prints as %C3; a negative char would widen to more
    // than two digits. "a b%" becomes "a%20b%25".
    for (unsigned char c : text) {
        if (c > 0x20 && c < 0x7F && c != '%') {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Takes both cases, since Escape writes capitals and Hex writes small letters; -1 marks anything
// else.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes Escape. A '%' without two hex digits after it gives nullopt; any other character is taken
// as it stands, even one that Escape would have encoded.
std::optional<std::string> Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: for "%4" the size is 2 and i + 2 is 2, so it is
        // refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// Writes two digits a byte, high half first, so 0x4F becomes "4f". This keeps line breaks and zero
// bytes of the profile out of its line.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Undoes Hex. An odd length cannot be whole bytes and is refused; empty text gives an empty
// string, not nullopt.
std::optional<std::string> Unhex(const std::string& text) {
    if (text.size() % 2) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += char(hi * 16 + lo);
    }
    return out;
}

// Nine significant digits bring a float back bit for bit.
std::string Float(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

// Builds an `i` line, such as "i 12 press 3 4.5". What follows "i " must stay in the form
// InputScript::Parse takes, because ReplayFile::Parse passes it on unchanged; `drop` is the
// exception, which the parser handles itself.
std::string InputLine(const ReplayInput& in) {
    const ScriptedEvent& e = in.event;
    std::string line = "i " + std::to_string(e.frame) + " ";
    // Tested before the kind, because for a dropped pointer only the frame of the event counts.
    if (in.drop) return line + "drop";
    switch (e.kind) {
        case ScriptedEvent::Kind::Press:
            return line + "press " + Float(e.point.x) + " " + Float(e.point.y);
        case ScriptedEvent::Kind::Move:
            return line + "move " + Float(e.point.x) + " " + Float(e.point.y);
        case ScriptedEvent::Kind::Release:
            return line + "release " + Float(e.point.x) + " " + Float(e.point.y);
        case ScriptedEvent::Kind::Back:
            return line + "back";
        case ScriptedEvent::Kind::FocusLost:
            return line + "focus_lost";
        case ScriptedEvent::Kind::Key:
            return line + "key " + std::string(KeyName(e.key)) + (e.keyDown ? " down" : " up");
        case ScriptedEvent::Kind::Resize:
            return line + "resize " + std::to_string(int(e.point.x)) + " " +
                   std::to_string(int(e.point.y));
    }
    return line;
}

bool IsChannel(const std::string& name) {
    // Parse applies this after unescaping, so a name holding %20 is refused as well.
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

// The CRC covers the body with its last newline. The number is padded to eight digits because
// Parse compares this line as text, not as a value.
std::string ChecksumLine(const std::string& body) {
    char text[32];
    std::snprintf(text, sizeof text, "checksum %08x\n",
                  Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    return text;
}

bool ParseU64(const std::string& text, uint64_t* out, int base = 10) {
    // 20 digits are enough for the largest value, 18446744073709551615; a larger number of that
    // length makes stoull throw, which ends as false below.
    if (text.empty() || text.size() > 20) return false;
    // stoull by itself accepts leading spaces, a sign and, in base 16, a 0x prefix. Checking the
    // characters first refuses these, so "-1" does not wrap round to a huge number.
    for (char c : text)
        if (base == 10 ? (c < '0' || c > '9') : HexDigit(c) < 0) return false;
    try {
        size_t used = 0;
        *out = std::stoull(text, &used, base);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool ParseFrame(const std::string& text, int64_t* out) {
    uint64_t v = 0;
    // The upper limit leaves room for sums such as frame + 1 without overflow.
    if (!ParseU64(text, &v) || v > uint64_t(INT64_MAX / 2)) return false;
    *out = int64_t(v);
    return true;
}

}  // namespace

// Padded to 16 digits: Parse refuses a hash of any other length, so a small value such as 0x2a
// needs its leading zeros.
std::string HashText(uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

// The lists are written in the order they are held. Nothing is sorted here, and Parse refuses
// frames that go backwards, so whoever fills the lists must keep them in order.
std::string ReplayFile::Serialize() const {
    std::string out = std::string(kMagic) + " " + std::to_string(kFormat) + "\n";
    out += "build " + Escape(build) + "\n";
    out += "seed " + std::to_string(seed) + "\n";
    out += "screen " + std::to_string(width) + " " + std::to_string(height) + "\n";
    for (const std::string& a : args)
        out += "arg " + Escape(a) + "\n";
    out += "profile " + Hex(profile) + "\n";
    for (const ReplayFrameTime& t : frameTimes)
        out += "t " + std::to_string(t.frame) + " " + Float(t.dt) + "\n";
    for (const ReplayInput& in : inputs)
        out += InputLine(in) + "\n";
    for (const ReplayOutside& x : outside)
        out +=
            "x " + std::to_string(x.frame) + " " + Escape(x.channel) + " " + Escape(x.value) + "\n";
    for (const ReplayCheck& c : checks)
        out += "h " + std::to_string(c.frame) + " " + HashText(c.hash) + "\n";
    out += "end " + std::to_string(frames) + " " + HashText(finalHash) + "\n";
    return out + ChecksumLine(out);
}

// Whole-file checks come first, then each line, then what only the full set of lines can show.
// `error` may be null, and a refusal never hands out a partly filled file.
std::optional<ReplayFile> ReplayFile::Parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ReplayFile> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return fail("too large to be a recording");
    if (text.rfind(std::string(kMagic) + " ", 0) != 0) return fail("not a recording");
    // The checksum line closes the file; anything cut or changed shows here first.
    const size_t last = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    if (text.empty() || text.back() != '\n' || last == std::string::npos)
        return fail("damaged or cut short (no checksum)");
    // The search began before the final newline, so `last` is the newline that ends the line
    // before the checksum. It stays in the body because the CRC was taken with it.
    const std::string body = text.substr(0, last + 1);
    if (text.substr(last + 1) != ChecksumLine(body))
        return fail("damaged or cut short (checksum mismatch)");

    ReplayFile file;
    std::istringstream lines(body);
    std::string line;
    int lineNo = 0;
    bool ended = false, haveBuild = false, haveScreen = false, haveProfile = false;
    // Inputs and outside values may share a frame, so they only must not fall below the last one,
    // starting from 0. Times and checks must strictly rise, so they start at -1 to let frame 0 in.
    int64_t lastInput = 0, lastCheck = -1, lastTime = -1, lastOutside = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        auto bad = [&](const std::string& why) {
            return fail("line " + std::to_string(lineNo) + ": " + why);
        };
        // Even an empty line after `end` is refused.
        if (ended) return bad("text after the end");
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (lineNo == 1) {
            std::string format;
            words >> format;
            // Compared only once the checksum has passed, so a mismatch points to another format
            // rather than to a damaged number.
            if (format != std::to_string(kFormat))
                return fail("recording format " + format + ", this build reads " +
                            std::to_string(kFormat));
            continue;
        }
        std::string a, b, rest;
        // `i` and `x` are handled first because their word counts differ from the one or two
        // values that the shared code further down reads.
        if (key == "i") {
            // The event itself is an input script line.
            words >> a;
            int64_t frame = 0;
            if (!ParseFrame(a, &frame) || frame < lastInput) return bad("bad input frame");
            lastInput = frame;
            // The rest keeps its leading space: from "i 12 press 3 4", a is "12" and rest is "
            // press 3 4", which join to the script line "12 press 3 4".
            std::getline(words, rest);
            ReplayInput in;
            if (rest == " drop") {
                in.drop = true;
                in.event.frame = frame;
            } else {
                std::string why;
                std::optional<InputScript> one = InputScript::Parse(a + rest, &why);
                // One line must give exactly one event, and an event with `world` set is refused.
                if (!one || one->events().size() != 1 || one->events()[0].world)
                    return bad("bad input event" + (why.empty() ? "" : " (" + why + ")"));
                in.event = one->events()[0];
            }
            file.inputs.push_back(in);
            continue;
        }
        if (key == "x") {
            std::string channel, value;
            ReplayOutside x;
            // Exactly three words must follow the key, so the extra read into rest has to fail. An
            // empty value would leave only two words and is refused here.
            if (!(words >> a >> channel >> value) || (words >> rest) || !ParseFrame(a, &x.frame) ||
                x.frame < lastOutside)
                return bad("bad outside value");
            auto c = Unescape(channel);
            auto v = Unescape(value);
            if (!c || !v || !IsChannel(*c)) return bad("bad outside value");
            lastOutside = x.frame;
            x.channel = *c;
            x.value = *v;
            file.outside.push_back(std::move(x));
            continue;
        }
        // A missing value leaves its string empty. That lets an empty build, argument or profile
        // through, while an empty number fails in ParseU64.
        words >> a;
        const bool hasB = bool(words >> b);
        if (words >> rest) return bad("unexpected '" + rest + "'");
        if (key == "build" && !hasB) {
            auto v = Unescape(a);
            if (!v) return bad("bad build");
            file.build = *v;
            haveBuild = true;
        } else if (key == "seed" && !hasB) {
            if (!ParseU64(a, &file.seed)) return bad("bad seed");
        } else if (key == "screen" && hasB) {
            uint64_t w = 0, h = 0;
            if (!ParseU64(a, &w) || !ParseU64(b, &h) || w == 0 || h == 0 || w > 16384 || h > 16384)
                return bad("bad screen size");
            file.width = int(w);
            file.height = int(h);
            haveScreen = true;
        } else if (key == "arg" && !hasB) {
            auto v = Unescape(a);
            if (!v) return bad("bad argument");
            file.args.push_back(*v);
        } else if (key == "profile" && !hasB) {
            auto v = a.empty() ? std::optional<std::string>("") : Unhex(a);
            if (!v) return bad("bad profile");
            file.profile = *v;
            haveProfile = true;
        } else if (key == "t" && hasB) {
            ReplayFrameTime t;
            char* endp = nullptr;
            t.dt = std::strtof(b.c_str(), &endp);
            // The range is tested as a negation so that NaN, for which both comparisons are false,
            // is refused too.
            if (!ParseFrame(a, &t.frame) || t.frame <= lastTime || *endp != '\0' ||
                !(t.dt >= 0.0f && t.dt < 3600.0f))
                return bad("bad frame time");
            lastTime = t.frame;
            file.frameTimes.push_back(t);
        } else if (key == "h" && hasB) {
            ReplayCheck c;
            if (!ParseFrame(a, &c.frame) || c.frame <= lastCheck || b.size() != 16 ||
                !ParseU64(b, &c.hash, 16))
                return bad("bad hash");
            lastCheck = c.frame;
            file.checks.push_back(c);
        } else if (key == "end" && hasB) {
            if (!ParseFrame(a, &file.frames) || b.size() != 16 || !ParseU64(b, &file.finalHash, 16))
                return bad("bad end");
            ended = true;
        } else {
            return bad("unknown entry '" + key + "'");
        }
    }
    if (!ended) return fail("no end line");
    if (!haveBuild || !haveScreen || !haveProfile) return fail("the header is incomplete");
    // A frame time holds until the next entry, so without one at frame 0 the first frames would
    // have none.
    if (file.frameTimes.empty() || file.frameTimes.front().frame != 0)
        return fail("no frame time for the first frame");
    // The loop has kept each list in rising order, so its last entry speaks for all of it. A
    // recording of zero frames still carries its time for frame 0, hence the max with 1.
    if ((!file.inputs.empty() && file.inputs.back().event.frame >= file.frames) ||
        (!file.outside.empty() && file.outside.back().frame >= file.frames) ||
        (!file.checks.empty() && file.checks.back().frame >= file.frames) ||
        file.frameTimes.back().frame >= std::max<int64_t>(file.frames, 1))
        return fail("entries past the last frame");
    return file;
}

bool ReplayFile::Save(const std::string& path, std::string* error) const {
    const std::string text = Serialize();
    const std::string why =
        ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), true);
    // An empty message means success, and *error is then left untouched.
    if (!why.empty() && error) *error = why;
    return why.empty();
}

std::optional<ReplayFile> ReplayFile::Load(const std::string& path, std::string* error) {
    // Passing the limit on refuses an oversized file at the read; Parse tests the size again for
    // text that did not come through here.
    FileRead read = ReadWholeFile(path, kMaxBytes);
    if (read.status != ReadStatus::Ok) {
        if (error)
            *error = read.status == ReadStatus::Missing    ? "no such file"
                     : read.status == ReadStatus::TooLarge ? "too large to be a recording"
                                                           : "cannot read it: " + read.error;
        return std::nullopt;
    }
    return Parse(std::string(read.bytes.begin(), read.bytes.end()), error);
}

}  // namespace engine
