// SPDX-License-Identifier: GPL-3.0-or-later
#include "textscan.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#ifndef SPELLING_HUNSPELL
// popen runs this through the shell, so a bare name is looked up on PATH.
#define SPELLING_HUNSPELL "hunspell"
#endif

namespace spelling {

namespace {

// ------------------------------------------------------------------ lexing

enum class Kind { Ident, Punct, String, Number };

// For a string the text is already decoded, and the line is where the literal (or its prefix)
// starts.
struct Token {
    Kind kind;
    std::string text; // identifier, punctuator, or the decoded literal
    int line;
};

// The character tests are ASCII only: a byte of a UTF-8 letter outside a literal becomes a
// one-byte punctuator.
bool asciiAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool asciiDigit(char c) { return c >= '0' && c <= '9'; }
bool identStart(char c) { return asciiAlpha(c) || c == '_'; }
bool identChar(char c) { return identStart(c) || asciiDigit(c); }
int hexValue(char c)
{
    if (asciiDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Encodes one code point as 1 to 4 UTF-8 bytes; for example 0xFC (ü) gives 0xC3 then 0xBC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A lexer that knows just enough C++ to find the string literals and the
// tokens around them: comments, character literals (so '"' opens nothing),
// numbers with digit separators, encoding prefixes and raw strings.
class Lexer {
public:
    // Only a view is held, so the source must outlive Run.
    explicit Lexer(std::string_view s) : s_(s) {}

    // Whitespace, splices and comments produce no token. Any other character clears lineStart_, so
    // a '#' opens a directive only when it is the first non-blank on its line.
    std::vector<Token> Run()
    {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                advance();
            } else if (c == '\\' && peek(1) == '\n') {
                advance(2);
            } else if (c == '/' && peek(1) == '/') {
                while (i_ < s_.size() && s_[i_] != '\n')
                    advance();
            } else if (c == '/' && peek(1) == '*') {
                // An unterminated block comment runs to the end of the input.
                advance(2);
                while (i_ < s_.size() && !(s_[i_] == '*' && peek(1) == '/'))
                    advance();
                advance(2);
            } else if (c == '#' && lineStart_) {
                directive();
            } else {
                lineStart_ = false;
                if (identStart(c))
                    identifierOrPrefixedLiteral();
                else if (asciiDigit(c) || (c == '.' && asciiDigit(peek(1))))
                    number();
                else if (c == '"')
                    stringLiteral();
                else if (c == '\'')
                    charLiteral();
                else if (c == ':' && peek(1) == ':')
                    punct(2);
                else
                    punct(1);
            }
        }
        // The tokens are moved out, so Run is meant for one call per Lexer.
        return std::move(tokens_);
    }

private:
    // Past the end peek gives '\0', which matches no test, so lookahead needs no bounds check of
    // its own.
    char peek(std::size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }
    // Every move goes through here, so line_ and lineStart_ follow each newline consumed, also
    // inside literals and comments.
    void advance(std::size_t k = 1)
    {
        for (; k > 0 && i_ < s_.size(); --k, ++i_) {
            if (s_[i_] == '\n') {
                ++line_;
                lineStart_ = true;
            }
        }
    }

    void punct(std::size_t len)
    {
        tokens_.push_back({Kind::Punct, std::string(s_.substr(i_, len)), line_});
        advance(len);
    }

    // #define bodies are lexed like code (a macro may hold a shown text);
    // every other directive (#include "x.h", #pragma, #error) is skipped.
    void directive()
    {
        // For #define the function returns right after the '#' and the blanks, so "define", the
        // macro name and its body are lexed as code; #define T "Titel" yields the string Titel.
        // Other directives are skipped to the line end, and a backslash-newline continues them.
        lineStart_ = false;
        advance(); // '#'
        while (peek(0) == ' ' || peek(0) == '\t')
            advance();
        std::size_t j = i_;
        while (j < s_.size() && identChar(s_[j]))
            ++j;
        if (s_.substr(i_, j - i_) == "define")
            return;
        while (i_ < s_.size() && s_[i_] != '\n') {
            if (s_[i_] == '\\' && peek(1) == '\n')
                advance();
            advance();
        }
    }

    void identifierOrPrefixedLiteral()
    {
        // The line is taken before advancing, since a raw literal may span lines.
        const int line = line_;
        std::size_t j = i_;
        while (j < s_.size() && identChar(s_[j]))
            ++j;
        const std::string_view id = s_.substr(i_, j - i_);
        const char next = j < s_.size() ? s_[j] : '\0';
        // The empty prefix lets a plain R start a raw string; a full identifier is scanned first,
        // so "uR" and "u8R" are recognised while "Rnt1" stays an identifier.
        static constexpr std::array<std::string_view, 5> kPrefixes = {"L", "u", "U", "u8", ""};
        const bool raw = !id.empty() && id.back() == 'R';
        const std::string_view enc = raw ? id.substr(0, id.size() - 1) : id;
        const bool isPrefix = std::find(kPrefixes.begin(), kPrefixes.end(), enc) != kPrefixes.end();
        if (next == '"' && isPrefix) {
            advance(j - i_);
            if (raw)
                rawStringLiteral(line);
            else
                stringLiteral();
            return;
        }
        // A character literal may carry an encoding prefix but is never raw, so R'x' is not taken
        // for one.
        if (next == '\'' && !raw && isPrefix) {
            advance(j - i_);
            charLiteral();
            return;
        }
        tokens_.push_back({Kind::Ident, std::string(id), line});
        advance(j - i_);
    }

    // Consumes a pp-number: letters, digits and dots, a ' before an identifier character (1'000)
    // so that the separator opens no character literal, and a sign after e, E, p or P (1e-5,
    // 0x1p+3).
    void number()
    {
        const int line = line_;
        const std::size_t start = i_;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (identChar(c) || c == '.') {
                advance();
            } else if (c == '\'' && identChar(peek(1))) { // digit separator 1'000
                advance();
            } else if ((c == '+' || c == '-') && i_ > start &&
                       (s_[i_ - 1] == 'e' || s_[i_ - 1] == 'E' || s_[i_ - 1] == 'p' || s_[i_ - 1] == 'P')) {
                advance();
            } else {
                break;
            }
        }
        tokens_.push_back({Kind::Number, std::string(s_.substr(start, i_ - start)), line});
    }

    // The contents are skipped and no token is produced. An escape moves two characters, so '\''
    // ends at its real closing quote, and a newline stops the scan.
    void charLiteral()
    {
        advance(); // opening quote
        while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n')
            advance(s_[i_] == '\\' ? 2 : 1);
        advance();
    }

    // Control escapes become a blank so that words on both sides stay apart, as in "c\td" giving
    // "c d"; a spliced newline adds nothing.
    void stringLiteral()
    {
        const int line = line_;
        advance(); // opening quote
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') {
            if (s_[i_] != '\\') {
                out += s_[i_];
                advance();
                continue;
            }
            const char e = peek(1);
            advance(2);
            switch (e) {
            case 'n':
            case 't':
            case 'r':
            case 'v':
            case 'f':
            case 'a':
            case 'b':
                out += ' ';
                break;
            case '\n': // line splice
                break;
            // All following hex digits are read and the value is cut to one byte: "\x41" gives
            // "A".
            case 'x': {
                int v = 0;
                while (hexValue(peek(0)) >= 0) {
                    v = v * 16 + hexValue(peek(0));
                    advance();
                }
                out += static_cast<char>(v);
                break;
            }
            case 'u':
            case 'U': {
                char32_t v = 0;
                for (int k = 0; k < (e == 'u' ? 4 : 8) && hexValue(peek(0)) >= 0; ++k) {
                    v = v * 16 + static_cast<char32_t>(hexValue(peek(0)));
                    advance();
                }
                appendUtf8(out, v);
                break;
            }
            default:
                // An octal escape has at most three digits, the first being e, so "\101" gives
                // "A".
                if (e >= '0' && e <= '7') {
                    int v = e - '0';
                    for (int k = 0; k < 2 && peek(0) >= '0' && peek(0) <= '7'; ++k) {
                        v = v * 8 + (peek(0) - '0');
                        advance();
                    }
                    out += static_cast<char>(v);
                } else {
                    out += e; // \\ \" \' \?
                }
            }
        }
        advance(); // closing quote
        tokens_.push_back({Kind::String, std::move(out), line});
    }

    void rawStringLiteral(int line)
    {
        advance(); // opening quote
        // The delimiter is the text between the quote and '('. The content is kept verbatim,
        // without escape decoding, up to ')' + delimiter + '"'. R"x(say "hi")x" closes at )x" and
        // gives say "hi".
        std::size_t open = s_.find('(', i_);
        if (open == std::string_view::npos)
            open = s_.size();
        const std::string close = ")" + std::string(s_.substr(i_, open - i_)) + "\"";
        advance(open + 1 - i_);
        std::size_t end = s_.find(close, i_);
        if (end == std::string_view::npos)
            end = s_.size();
        std::string out(s_.substr(i_, end - i_));
        advance(end - i_ + close.size());
        tokens_.push_back({Kind::String, std::move(out), line});
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    std::vector<Token> tokens_;
};

// ------------------------------------------------------------------ what is shown

// Calls and constructors whose literal arguments never reach the screen. A
// literal anywhere inside their argument list is set aside.
bool hiddenCallee(std::string_view name)
{
    // The callee is the identifier directly before an opening '(', '{' or '['; for
    // std::logic_error("x") that is logic_error.
    static const std::set<std::string_view> kNames = {
        // picture and image-list names
        "LoadPicture", "LoadImageList",
        // output for developers: C stdio, Qt's message log, standard
        // exceptions, assertions and attributes
        "printf", "fprintf", "sprintf", "snprintf", "puts", "fputs", "perror", "qDebug", "qInfo", "qWarning",
        "qCritical", "qFatal", "logic_error", "runtime_error", "invalid_argument", "out_of_range", "domain_error",
        "length_error", "range_error", "overflow_error", "underflow_error", "assert", "static_assert", "deprecated",
        "nodiscard",
        // lessonkit's report of a missing picture, written to stderr
        "pictureProblem",
        // texts searched for or compared against
        "find", "rfind", "find_first_of", "find_first_not_of", "find_last_of", "find_last_not_of", "starts_with",
        "ends_with", "compare", "getenv",
        // environment variables set for the toolkit
        "qputenv", "setenv",
        // Qt names that are not texts: object names, widget styles, properties
        "setObjectName", "setStyle", "setStyleSheet", "setProperty", "property"};
    return kNames.contains(name);
}

// A statement that streams to std::cerr, std::clog or std::cout writes for
// developers (a windowed program has no console the learner sees).
bool consoleStream(std::string_view name) { return name == "cerr" || name == "clog" || name == "cout"; }

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A string of blanks only gives an empty view.
std::string_view trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t\n");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\n");
    return s.substr(b, e - b + 1);
}

// Font faces the lessons name (the framework maps them to installed faces).
bool fontFace(std::string_view text)
{
    // Matched whole after trimming and ASCII lowering, so "Times New Roman" matches; an "adobe-"
    // prefix is removed first, so "adobe-Courier" becomes "courier".
    static const std::set<std::string> kFaces = {
        "ms sans serif", "ms sans sarif", "helvetica", "arial", "times new roman", "times", "courier", "courier new",
        "symbol", "liberation sans", "liberation serif", "liberation mono", "sans serif", "serif", "monospace"};
    std::string t = lowerAscii(std::string(trimmed(text)));
    if (t.rfind("adobe-", 0) == 0)
        t = t.substr(6);
    return kFaces.contains(t);
}

bool isIdentifier(std::string_view s)
{
    return !s.empty() && identStart(s.front()) && std::all_of(s.begin(), s.end(), identChar);
}

// File paths, resource paths and picture names ("TFormStart.Image1"): one
// run without blanks that is rooted (":/pictures/", "/usr", "./x"), ends in
// a file extension, or is a dotted chain of identifiers of two or more
// characters each.
bool pathOrResourceName(std::string_view s)
{
    // Any blank makes a literal text, not a path; this keeps sentences ending in ".txt" style
    // words shown.
    if (s.empty() || s.find_first_of(" \t\n") != std::string_view::npos)
        return false;
    // "EDX-Spektrum/Gusseisen" is not rooted, so it falls through to the later tests and stays
    // shown.
    if (s.starts_with(":/") || s.starts_with("/") || s.starts_with("./") || s.starts_with("../"))
        return true;
    static const std::array<std::string_view, 13> kExtensions = {".png", ".bmp", ".jpg", ".jpeg", ".gif",   ".h",  ".hpp",
                                                                 ".cpp", ".txt", ".qrc", ".json", ".ini", ".pixels"};
    // Extensions compare in lower case, so "Bild.PNG" counts as a file name.
    const std::string lower = lowerAscii(std::string(s));
    for (std::string_view ext : kExtensions)
        if (lower.ends_with(ext))
            return true;
    if (s.find('.') == std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = s.find('.', start);
        const std::string_view seg = s.substr(start, dot == std::string_view::npos ? s.npos : dot - start);
        // A segment must be an identifier of two or more characters: "TFormStart.Image1" passes,
        // while "z.B." fails on "z" and so stays a shown text.
        if (seg.size() < 2 || !isIdentifier(seg))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

// ------------------------------------------------------------------ words

// UTF-8 to code points; bytes that do not decode are kept as themselves.
std::vector<char32_t> codePoints(std::string_view s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The length comes from the lead byte alone. A sequence cut off at the end of the text is
        // taken as one byte, and a stray byte stays a code point of its own value.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (i + len > s.size())
            len = 1;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Latin letters: ASCII, and the Latin-1 and Latin Extended-A/B letters
// (äöüÄÖÜß among them; × and ÷ are not letters).
bool letter(char32_t c)
{
    // µ (0xB5) lies below 0xC0 and so is no letter.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
// Used by Check to see whether a continued line starts in lower case; ß (0xDF) counts as lower
// case.
bool lowerLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }
bool blank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Alt-key markers ("&Ende"; "&&" is a literal ampersand) and format
// placeholders (printf's %d, %5.1f, %s; Qt's %1) are not text.
std::string withoutMarkup(std::string_view text)
{
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A single '&' is dropped ("&Ende" becomes "Ende"), and "&&" becomes one '&'.
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                s += '&';
                ++i;
            }
            continue;
        }
        s += text[i];
    }
    static const std::regex kFormat(R"(%[-+#0]*(\d+|\*)?(\.(\d+|\*))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp]|%[1-9])");
    // A placeholder becomes a blank, not nothing, so that the words around it stay apart: "Wert %d
    // in" gives "Wert", "in".
    return std::regex_replace(s, kFormat, " ");
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string capitalised(const std::string& w)
{
    if (w.empty())
        return w;
    std::string c = w;
    // Only ASCII and two-byte Latin-1 lower-case letters change: "ärger" (0xC3 0xA4) becomes
    // "Ärger" (0xC3 0x84). ß lies outside the range and is kept.
    if (c[0] >= 'a' && c[0] <= 'z') {
        c[0] = static_cast<char>(c[0] - 'a' + 'A');
    } else if (c.size() >= 2 && static_cast<unsigned char>(c[0]) == 0xC3) {
        const auto b = static_cast<unsigned char>(c[1]);
        if (b >= 0xA0 && b <= 0xBE && b != 0xB7) // à..þ except ÷
            c[1] = static_cast<char>(b - 0x20);
    }
    return c;
}

} // namespace

// ---------------------------------------------------------------------------

std::vector<Literal> AllLiterals(std::string_view source, const std::string& file)
{
    std::vector<Literal> out;
    const std::vector<Token> tokens = Lexer(source).Run();
    // Adjacent string tokens, with only comments or blanks between them, form one literal at the
    // line of the first, as the compiler joins them.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::String)
            continue;
        Literal lit{file, tokens[i].line, tokens[i].text};
        while (i + 1 < tokens.size() && tokens[i + 1].kind == Kind::String)
            lit.text += tokens[++i].text;
        out.push_back(std::move(lit));
    }
    return out;
}

// A literal is shown unless one of these holds:
//  - it is an object name: a bare identifier that is also an identifier of
//    the file's code, as the component names in {this, "PaintBoxHaupt"} and
//    the window names in lk::Form("TFormZFWP") are;
//  - it names a font face, a file, a resource path or a picture;
//  - it lies in the arguments of a call whose texts are never shown (see
//    hiddenCallee) or in a statement that writes to a console stream;
//  - it stands in a preprocessor line other than #define (#include "x.h").
std::vector<Literal> VisibleLiterals(std::string_view source, const std::string& file)
{
    const std::vector<Token> tokens = Lexer(source).Run();
    // Identifiers are collected from the whole file first, so an object name counts even when its
    // declaration comes after the literal.
    std::set<std::string> identifiers;
    for (const Token& t : tokens)
        if (t.kind == Kind::Ident)
            identifiers.insert(t.text);

    // Each frame is hidden when its parent is or when its callee is hidden, so fprintf(stderr,
    // f("x")) hides "x" too. Closing brackets pop without matching the bracket type.
    std::vector<bool> hiddenFrames; // one per open bracket: inside a hidden call?
    bool consoleStatement = false;
    std::vector<Literal> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Kind::Ident && consoleStream(t.text))
            consoleStatement = true;
        if (t.kind == Kind::Punct) {
            const char c = t.text[0];
            if (c == '(' || c == '{' || c == '[') {
                const bool outer = !hiddenFrames.empty() && hiddenFrames.back();
                const bool call = i > 0 && tokens[i - 1].kind == Kind::Ident && hiddenCallee(tokens[i - 1].text);
                hiddenFrames.push_back(outer || call);
            } else if ((c == ')' || c == '}' || c == ']') && !hiddenFrames.empty()) {
                hiddenFrames.pop_back();
            }
            // A '{' or '}' also ends the console statement, so a cerr line cannot hide the texts
            // of the next block.
            if (c == ';' || c == '{' || c == '}')
                consoleStatement = false;
            continue;
        }
        if (t.kind != Kind::String)
            continue;
        Literal lit{file, t.line, t.text};
        while (i + 1 < tokens.size() && tokens[i + 1].kind == Kind::String)
            lit.text += tokens[++i].text;
        const bool inHiddenCall = !hiddenFrames.empty() && hiddenFrames.back();
        // An object name needs both tests: "Start1" is hidden next to a declared Start1, while
        // "Probe" without such an identifier is shown.
        const bool objectName = isIdentifier(lit.text) && identifiers.contains(lit.text);
        if (inHiddenCall || consoleStatement || objectName || fontFace(lit.text) || pathOrResourceName(lit.text))
            continue;
        out.push_back(std::move(lit));
    }
    return out;
}

std::vector<Literal> ScanTree(const std::filesystem::path& root, const std::vector<std::string>& dirs)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const std::string& dir : dirs) {
        const fs::path base = root / dir;
        // A missing folder is skipped, not an error.
        if (!fs::is_directory(base))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() &&
                (ext == ".h" || ext == ".hpp" || ext == ".hh" || ext == ".cpp" || ext == ".cc" || ext == ".cxx"))
                files.push_back(entry.path());
        }
    }
    // Sorting keeps the output order fixed from run to run and each file's literals together;
    // Check groups literals by consecutive runs of one file.
    std::sort(files.begin(), files.end());
    std::vector<Literal> out;
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // The file name is relative to the root with '/' separators, as in
        // "phases/TFormProbe.cpp".
        const std::vector<Literal> lits = VisibleLiterals(ss.str(), fs::relative(p, root).generic_string());
        out.insert(out.end(), lits.begin(), lits.end());
    }
    return out;
}

std::vector<Word> Words(std::string_view text)
{
    const std::string clean = withoutMarkup(text);
    const std::vector<char32_t> cps = codePoints(clean);
    const std::size_t n = cps.size();
    std::vector<Word> out;
    // A word continues over '-' or '.' only when a letter follows: "Impuls-Echo-Verfahren" is one
    // word, while "un- oder" gives "un" with a trailing hyphen.
    for (std::size_t i = 0; i < n;) {
        if (!letter(cps[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n) {
            if (letter(cps[j]))
                ++j;
            else if ((cps[j] == '-' || cps[j] == '.') && j + 1 < n && letter(cps[j + 1]))
                j += 2;
            else
                break;
        }
        Word w;
        for (std::size_t k = i; k < j; ++k)
            appendUtf8(w.text, cps[k]);
        // A closing dot stays part of the word ("z.B.", "Gew."), and Allowlist::Match can drop it.
        // A closing hyphen is only flagged, so the text holds none.
        if (j < n && cps[j] == '.') {
            w.text += '.';
            ++j;
        } else if (j < n && cps[j] == '-') {
            w.trailingHyphen = true;
            ++j;
        }
        // Only blanks may lie before or after the word; Check uses these flags to join a word
        // broken over two literals.
        w.atStart = std::all_of(cps.begin(), cps.begin() + static_cast<std::ptrdiff_t>(i), blank);
        w.atEnd = std::all_of(cps.begin() + static_cast<std::ptrdiff_t>(j), cps.end(), blank);
        out.push_back(std::move(w));
        i = j;
    }
    return out;
}

std::vector<std::string> Parts(const std::string& word)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = word.find('-', start);
        const std::string part = word.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        // Empty parts are dropped: "Nichteisen-" gives only "Nichteisen".
        if (!part.empty())
            parts.push_back(part);
        if (dash == std::string::npos)
            return parts;
        start = dash + 1;
    }
}

// ------------------------------------------------------------------ allowlist

Allowlist::Allowlist(std::string_view contents)
{
    std::istringstream in{std::string(contents)};
    std::string line;
    // A line that holds only a comment starts a new section for the next word; blank lines do not.
    // Entries keep their order in sections_ and are looked up in words_.
    bool newSection = true;
    while (std::getline(in, line)) {
        const auto hash = line.find('#');
        const bool comment = hash != std::string::npos;
        const std::string word(trimmed(comment ? std::string_view(line).substr(0, hash) : std::string_view(line)));
        if (!word.empty()) {
            if (newSection || sections_.empty())
                sections_.emplace_back();
            sections_.back().push_back(word);
            words_.insert(word);
            newSection = false;
        }
        if (comment && word.empty())
            newSection = true;
    }
}

std::optional<Allowlist> Allowlist::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // nullopt only when the file cannot be opened.
    if (!in)
        return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return Allowlist(ss.str());
}

std::optional<std::string> Allowlist::Match(const std::string& word) const
{
    // "Gew." is tried as "Gew." and as "Gew"; a lone "." is not shortened.
    std::vector<std::string> forms = {word};
    if (word.size() > 1 && word.back() == '.')
        forms.push_back(word.substr(0, word.size() - 1));
    for (const std::string& form : forms) {
        if (words_.contains(form))
            return form;
        // The entry is returned as listed, not as the capitalised form, so allowlistUsed records
        // the listed spelling; an entry that is already capitalised matches only itself.
        for (const std::string& entry : words_)
            if (entry != form && capitalised(entry) == form)
                return entry;
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ hunspell

SpellResult RunHunspell(const std::set<std::string>& words)
{
    namespace fs = std::filesystem;
    // A made-up word that must come back, and a plain word with an umlaut
    // that must not: without them a missing dictionary or a wrong encoding
    // could pass every text unchecked or fail every one.
    static const std::string kMustReject = "Werkstofprüfungg";
    // Both probe words go into every list and are removed from the result before it returns.
    static const std::string kMustAccept = "Prüfkörper";
    static int run = 0;
    // The process id and a counter keep the names of parallel test processes and of repeated calls
    // apart.
    const fs::path list =
        fs::temp_directory_path() / ("spelling-" + std::to_string(getpid()) + "-" + std::to_string(++run) + ".txt");
    {
        std::ofstream out(list, std::ios::binary);
        for (const std::string& w : words)
            out << w << '\n';
        out << kMustReject << '\n' << kMustAccept << '\n';
    }
    SpellResult result;
    // With -l hunspell prints each rejected word on its own line, and with -i UTF-8 it reads the
    // list as UTF-8; the path is single-quoted for the shell.
    const std::string command = std::string(SPELLING_HUNSPELL) + " -d de_DE -i UTF-8 -l '" + list.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        fs::remove(list);
        result.error = "cannot start: " + command;
        return result;
    }
    std::string output;
    std::array<char, 4096> buf{};
    std::size_t got = 0;
    while ((got = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        output.append(buf.data(), got);
    const int status = pclose(pipe);
    fs::remove(list);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            result.rejected.insert(line);
    // A failed run takes precedence over the probe check; the rejected set keeps whatever was read
    // either way.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result.error = "'" + command + "' failed (exit status " + std::to_string(WEXITSTATUS(status)) +
                       "); install hunspell and hunspell-de-de (scripts/setup-deps)";
    else if (!result.rejected.contains(kMustReject) || result.rejected.contains(kMustAccept))
        result.error = "hunspell does not judge German words correctly (is the de_DE dictionary installed?)";
    result.rejected.erase(kMustReject);
    result.rejected.erase(kMustAccept);
    return result;
}

// ------------------------------------------------------------------ the check

namespace {

// A word as hunspell is given it: with its hyphens, a closing one included
// ("Abkühlungs- oder": the dictionary knows such first halves).
std::string form(const Word& w) { return w.trailingHyphen ? w.text + "-" : w.text; }

// The parts of a hyphenated form, each with its hyphen when one follows.
std::vector<std::pair<std::string, std::string>> hyphenParts(const std::string& f)
{
    // "ZTA-ZTU-Schaubild" gives (ZTA, "ZTA-"), (ZTU, "ZTU-"), (Schaubild, ""), and "Abkühlungs-"
    // gives (Abkühlungs, "Abkühlungs-").
    std::vector<std::pair<std::string, std::string>> out;
    const std::vector<std::string> parts = Parts(f);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const bool hyphen = k + 1 < parts.size() || f.ends_with('-');
        out.emplace_back(parts[k], hyphen ? parts[k] + "-" : "");
    }
    return out;
}

} // namespace

// A word passes when hunspell accepts it or the allowlist holds it. A
// hyphenated compound that hunspell rejects as a whole passes when each part
// does, alone or with its hyphen, as hunspell itself breaks compounds at
// hyphens ("ZTA-ZTU-Schaubild" with ZTA and ZTU on the allowlist).
CheckResult Check(const std::vector<Literal>& literals, const Allowlist& allow)
{
    // One unit per word, or per word broken over two lines ("Elektronen-" then
    // "kanone"): that one passes joined, or when both halves pass on their own
    // (a truncation at a line end: "Röntgen-" then "und Gammaprüfung").
    struct Unit {
        // at gives the file and line to report; for a joined unit it is the first literal. word is
        // the form checked first, and fallback holds the two halves tried when word fails.
        const Literal* at;
        std::string literal;
        std::string word;
        std::vector<std::string> fallback;
    };
    std::vector<Unit> units;
    for (std::size_t first = 0; first < literals.size();) {
        std::size_t last = first;
        // Literals of one file form one group, and words are joined only within such a group.
        while (last < literals.size() && literals[last].file == literals[first].file)
            ++last;
        std::vector<std::vector<Word>> words;
        for (std::size_t i = first; i < last; ++i)
            words.push_back(Words(literals[i].text));
        const std::size_t n = last - first;
        std::vector<bool> joinsNext(n, false);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (words[i].empty() || words[i + 1].empty())
                continue;
            const Word& a = words[i].back();
            const Word& b = words[i + 1].front();
            // Literal i joins the next when its last word ends in a hyphen at the text end and the
            // next text starts with a lower-case word: "Elektronen-" + "kanone" joins, while
            // "Nichteisen-" + "Legierung" would not.
            joinsNext[i] = a.trailingHyphen && a.atEnd && b.atStart && lowerLetter(codePoints(b.text).front());
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Literal& lit = literals[first + i];
            for (std::size_t k = 0; k < words[i].size(); ++k) {
                const Word& w = words[i][k];
                const bool joinedBefore = k == 0 && i > 0 && joinsNext[i - 1];
                const bool joinedAfter = k + 1 == words[i].size() && joinsNext[i];
                // A joined unit checks "Elektronenkanone" and falls back to "Elektronen-" and
                // "kanone". The first word of the next literal gets no unit of its own.
                if (joinedAfter) {
                    const Word& b = words[i + 1].front();
                    units.push_back({&lit, quoted(lit.text) + " + " + quoted(literals[first + i + 1].text),
                                     w.text + form(b), {form(w), form(b)}});
                }
                if (!joinedBefore && !joinedAfter)
                    units.push_back({&lit, quoted(lit.text), form(w), {}});
            }
        }
        first = last;
    }

    std::set<std::string> queries;
    // Every form and every hyphen part is collected first, so hunspell runs only once for the
    // whole check.
    auto ask = [&](const std::string& f) {
        queries.insert(f);
        if (f.find('-') != std::string::npos)
            for (const auto& [part, hyphenated] : hyphenParts(f)) {
                queries.insert(part);
                if (!hyphenated.empty())
                    queries.insert(hyphenated);
            }
    };
    for (const Unit& u : units) {
        ask(u.word);
        for (const std::string& f : u.fallback)
            ask(f);
    }
    CheckResult result;
    const SpellResult spell = RunHunspell(queries);
    // On a hunspell error no word is judged and the findings stay empty.
    if (!spell.error.empty()) {
        result.error = spell.error;
        return result;
    }
    // A word passes when hunspell accepts it; otherwise an allowlist match passes it and records
    // the entry used.
    auto known = [&](const std::string& w) {
        if (!spell.rejected.contains(w))
            return true;
        if (auto entry = allow.Match(w)) {
            result.allowlistUsed.insert(*entry);
            return true;
        }
        return false;
    };
    // The parts of a form that fail; none when the form passes.
    auto failing = [&](const std::string& f) {
        std::vector<std::string> bad;
        if (known(f))
            return bad;
        if (f.find('-') == std::string::npos)
            return std::vector<std::string>{f};
        // A part fails only when it is unknown alone and hunspell also rejects it with its hyphen;
        // a last part without a hyphen is judged alone.
        for (const auto& [part, hyphenated] : hyphenParts(f))
            if (!known(part) && (hyphenated.empty() || spell.rejected.contains(hyphenated)))
                bad.push_back(part);
        return bad;
    };
    for (const Unit& u : units) {
        const std::vector<std::string> bad = failing(u.word);
        if (bad.empty())
            continue;
        // When both halves of a broken word pass on their own, the line end is taken for a
        // truncation, as with "Röntgen-" then "und".
        if (!u.fallback.empty() &&
            std::all_of(u.fallback.begin(), u.fallback.end(), [&](const std::string& f) { return failing(f).empty(); }))
            continue;
        for (const std::string& w : bad) {
            Finding f{u.at->file, u.at->line, w, u.literal};
            // A word found twice in the same literal of the same line is reported once.
            if (std::find(result.findings.begin(), result.findings.end(), f) == result.findings.end())
                result.findings.push_back(std::move(f));
        }
    }
    return result;
}

std::string Describe(const Finding& f)
{
    // Produces for example phases/TFormProbe.cpp:8: "Werkstofprüfung" in "Einleitung zur
    // Werkstofprüfung".
    return f.file + ":" + std::to_string(f.line) + ": " + quoted(f.word) + " in " + f.literal;
}

} // namespace spelling
