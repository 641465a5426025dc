// SPDX-License-Identifier: GPL-3.0-or-later
// German spell check of the texts the programs show, read straight from the
// sources: the string literals are lexed out of every source file, the ones
// that never reach the screen (object names, fonts, picture names, paths,
// diagnostics for developers) are set aside, and the words of the rest go to
// hunspell with the German dictionary, less a short allowlist.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace spelling {

// One string literal of a source file as the program sees it: escapes
// decoded, adjacent literals ("a" "b") joined, at the line of its first part.
struct Literal {
    std::string file;
    int line = 0;
    std::string text;
};

// Every string literal of a C++ source text in order. Comments, character
// literals and preprocessor lines other than #define are skipped.
std::vector<Literal> AllLiterals(std::string_view source, const std::string& file);

// The literals of a source text that the user can see (see textscan.cpp for
// the rules that set the others aside).
std::vector<Literal> VisibleLiterals(std::string_view source, const std::string& file);

// The visible literals of every C++ source below root/<dir> for each dir,
// files in sorted order; file names are given relative to root.
std::vector<Literal> ScanTree(const std::filesystem::path& root, const std::vector<std::string>& dirs);

// A word of a text: letters (umlauts and ß included) with the hyphens and
// dots inside it ("Impuls-Echo-Verfahren", "z.B.") and a closing dot.
struct Word {
    std::string text;
    bool trailingHyphen = false; // "Elektronen-" at a line end or "Röntgen- und"
    bool atStart = false;        // only blanks before it
    bool atEnd = false;          // only blanks after it (and its hyphen)
};

// The words of a visible text. Alt-key markers (&) and printf/Qt format
// placeholders (%d, %.1f, %1) are removed first.
std::vector<Word> Words(std::string_view text);

// The parts of a word as hunspell checks a hyphenated compound.
std::vector<std::string> Parts(const std::string& word);

// Technical terms and quoted wording hunspell does not know: one word a line,
// # starts a comment. A lower-case entry also allows its capitalised form,
// and a word with a closing dot matches the entry without it.
class Allowlist {
public:
    Allowlist() = default;
    explicit Allowlist(std::string_view contents);
    static std::optional<Allowlist> Load(const std::filesystem::path& file);

    // The entry that allows a word, if any.
    std::optional<std::string> Match(const std::string& word) const;

    // The entries in file order, grouped by the comment lines between them.
    const std::vector<std::vector<std::string>>& Sections() const { return sections_; }

private:
    std::vector<std::vector<std::string>> sections_;
    std::set<std::string> words_;
};

// Runs hunspell -d de_DE -l over a set of words and returns those it rejects,
// or an error text when hunspell cannot be run or does not reject a word it
// must reject (missing dictionary, wrong encoding).
struct SpellResult {
    std::set<std::string> rejected;
    std::string error;
};
SpellResult RunHunspell(const std::set<std::string>& words);

// A word of a visible text that is neither in the dictionary nor allowlisted.
struct Finding {
    std::string file;
    int line = 0;
    std::string word;
    std::string literal; // the literal as written, or "a-" + "b" for a word broken over two
    bool operator==(const Finding&) const = default;
};

struct CheckResult {
    std::vector<Finding> findings;
    std::string error; // hunspell could not be run
    std::set<std::string> allowlistUsed; // entries that allowed a rejected word
};

// Checks the words of the literals (in source order per file: a word broken
// at a line end, "Elektronen-" followed by "kanone", is checked joined).
CheckResult Check(const std::vector<Literal>& literals, const Allowlist& allow);

std::string Describe(const Finding& f);

} // namespace spelling
