// SPDX-License-Identifier: GPL-3.0-or-later
// German spell check of every text the four programs and the framework show.
// The texts are read from the sources (no program is linked or run), so the
// check covers every window whether or not a run ever opens it. A rejected
// word is either a typo to fix in the source or a technical term (or a
// quoted wording kept as it stands) for tests/spelling/allowlist.txt.
#include "textscan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#ifndef SPELLING_SOURCE_ROOT
#error "SPELLING_SOURCE_ROOT must name the source tree"
#endif

namespace spelling {
// Findings print as the check reports them.
void PrintTo(const Finding& f, std::ostream* os) { *os << Describe(f); }
} // namespace spelling

namespace {

using spelling::Finding;
using spelling::Literal;

// Every tree test reads files below this root. ScanTree skips a folder that is not there, so a
// wrong root yields no literals instead of an error; ExtractsKnownShownTexts catches that.
const std::filesystem::path kRoot = SPELLING_SOURCE_ROOT;
// These are scanned together with lessonkit. Each of them that has a program.cpp must also yield
// at least one shown text.
const std::vector<std::string> kProgramDirs = {"ndt", "mechanical", "metallography", "phases"};

// Drops file and line so that a visibility case compares only the decoded texts, in source order.
std::vector<std::string> texts(const std::vector<Literal>& lits)
{
    std::vector<std::string> out;
    for (const Literal& l : lits)
        out.push_back(l.text);
    return out;
}

// One indented Describe line per finding, streamed after a failed expectation so that the log
// names every rejected word.
std::string report(const std::vector<Finding>& findings)
{
    std::string s;
    for (const Finding& f : findings)
        s += "  " + spelling::Describe(f) + "\n";
    return s;
}

// ---------------------------------------------------------------- lexing

TEST(SpellingLexer, FindsLiteralsAsTheCompilerSeesThem)
{
    struct Case {
        const char* name;
        const char* source;
        std::vector<std::pair<int, std::string>> expected; // line, decoded text
    };
    const Case cases[] = {
        {"comments hide quotes", "// \"a\"\n/* \"b\"\n \"c\" */ f(\"d\");", {{3, "d"}}},
        {"character literals and digit separators", "c = '\"'; n = 1'000; s = \"e\"; q = '\\'';", {{1, "e"}}},
        {"escapes decoded", R"(x = "a\"b\\c\td\x41";)", {{1, "a\"b\\c dA"}}},
        {"adjacent literals joined at the first line", "x = \"Werk\"\n  /* */ \"stoff\";", {{1, "Werkstoff"}}},
        {"prefixes and raw strings", "a = u8\"ü\"; b = R\"x(say \"hi\")x\"; c = LR\"(q)\";", {{1, "ü"}, {1, "say \"hi\""}, {1, "q"}}},
        {"preprocessor lines skipped, #define kept",
         "#include \"a.h\"\n#pragma once\n  #error \"no\"\n#define T \"Titel\"\nx = \"y\";",
         {{4, "Titel"}, {5, "y"}}},
        {"line splice in a literal", "x = \"ab\\\ncd\";\ny = \"e\";", {{1, "abcd"}, {3, "e"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, std::string>> got;
        // AllLiterals applies no visibility rule, so these cases test only the lexer and the
        // joining of adjacent literals.
        for (const Literal& l : spelling::AllLiterals(c.source, "f.cpp"))
            got.emplace_back(l.line, l.text);
        EXPECT_EQ(got, c.expected);
    }
}

// ---------------------------------------------------------------- what is shown

TEST(SpellingVisibility, SetsAsideNamesFontsPicturesPathsAndDiagnostics)
{
    struct Case {
        const char* name;
        const char* source;
        std::vector<std::string> visible;
    };
    // "Start1" is hidden because the file declares an identifier Start1, while "Probe" stays
    // because no identifier of that name occurs. "EDX-Spektrum/Gusseisen" stays because it is not
    // rooted, has no extension and no dot. The "Zeile" after the ';' stays because the ';' ends
    // the cerr statement.
    const Case cases[] = {
        {"component names, captions kept",
         R"(lk::MenuItem Start1{this, "Start1", "&Start"};
            lk::MenuItem Allgemeines1{&Rnt1, "Allgemeines1", "Allgemeines"};
            lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
            lk::StatusBar StatusBar1{this, "StatusBar1", " ESC = Abbruch"};)",
         {"&Start", "Allgemeines", " ESC = Abbruch"}},
        {"window names, caption kept",
         R"(TFormZFWP::TFormZFWP() : lk::Form("TFormZFWP") {}
            void TFormZFWP::FormCreate() { SetCaption("Einleitung"); })",
         {"Einleitung"}},
        {"a bare word that is no identifier of the file is shown",
         R"(c.TextOut(1, 2, "Probe"); SetUpLessonWindow(*this, "Dauerschwingversuch");)",
         {"Probe", "Dauerschwingversuch"}},
        {"font faces",
         R"(Panel1.SetFont(lk::Font{"helvetica", 25, true});
            constexpr const char* kFace = "MS Sans Serif";
            const lk::Font f{"Times New Roman", 14}; x = "adobe-Courier";)",
         {}},
        {"pictures and paths",
         R"(Image1.SetPicture(lk::LoadPicture("mechanical", "TFormStart.Image1"));
            constexpr const char* kPic = "TFormZuTyp1.ImageListMkBildung";
            p = ":/pictures/" + program + ".png"; q = "/usr/share/x"; r = "EDX-Spektrum/Gusseisen";)",
         {"EDX-Spektrum/Gusseisen"}},
        {"diagnostics and searches",
         R"(std::fprintf(stderr, "lessonkit: %s\n", w.c_str());
            throw std::logic_error("window not created");
            std::cerr << "bad " << x << "frame"; y = "Zeile";
            if (n.rfind("adobe-", 0) == 0) s = s.substr(6);
            qputenv("QT_QPA_PLATFORM", "offscreen");
            throw ConvertError("'" + t + "' ist kein gültiger Integerwert");)",
         {"Zeile", "'", "' ist kein gültiger Integerwert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Literals inside LoadPicture, fprintf, logic_error, rfind and qputenv calls must vanish,
        // while ConvertError is no hidden callee.
        EXPECT_EQ(texts(spelling::VisibleLiterals(c.source, "f.cpp")), c.visible);
    }
}

// ---------------------------------------------------------------- words

TEST(SpellingWords, SplitsTextsIntoWordsAndHyphenatedParts)
{
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // "%5.1f", "%d" and "%1" are cut out as format placeholders. Digits, "µ" and "×" are not
    // letters, so "10 µm" gives only "m" and "0.2%-Dehngrenze" gives "Dehngrenze". In "Dr.-Ing."
    // the dot is kept, but the hyphen is followed by no letter directly after a letter, so two
    // words result.
    const Case cases[] = {
        {"&Härteprüfung (schematisch)", {"Härteprüfung", "schematisch"}},
        {"Röntgen- und Gammaprüfung: Größe", {"Röntgen", "und", "Gammaprüfung", "Größe"}},
        {"z.B. un- oder 0.2%-Dehngrenze, bis 50-fache", {"z.B.", "un", "oder", "Dehngrenze", "bis", "fache"}},
        {"Wert %d in %5.1f mm, %1 Pixel &&", {"Wert", "in", "mm", "Pixel"}},
        {"Impuls-Echo-Verfahren. Dr.-Ing.", {"Impuls-Echo-Verfahren.", "Dr.", "Ing."}},
        {"N/qmm, 10 µm, 3×4", {"N", "qmm", "m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> got;
        for (const spelling::Word& w : spelling::Words(c.text))
            got.push_back(w.text);
        EXPECT_EQ(got, c.words);
    }
    EXPECT_EQ(spelling::Parts("Chrom-Nickel-Stahl"), (std::vector<std::string>{"Chrom", "Nickel", "Stahl"}));
    // Only blanks surround the word, so it is both at the start and at the end of its text, the
    // case that Check joins across literals.
    const auto broken = spelling::Words(" Nichteisen- ");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(broken[0].trailingHyphen && broken[0].atStart && broken[0].atEnd);
    // "und" follows, so the hyphen marks a truncation inside one text, not a word broken at a line
    // end.
    EXPECT_FALSE(spelling::Words("Röntgen- und")[0].atEnd);
}

TEST(SpellingAllowlist, MatchesEntriesLikeHunspellTreatsCase)
{
    // A line that holds only a comment starts a new section; the blank line alone would not. The
    // trailing "# Gewicht" is stripped from the entry.
    const spelling::Allowlist allow("# terms\nPerlit\nfraktographische\n\n# abbreviations\nGew # Gewicht\n");
    EXPECT_EQ(allow.Sections(),
              (std::vector<std::vector<std::string>>{{"Perlit", "fraktographische"}, {"Gew"}}));
    EXPECT_EQ(allow.Match("Perlit"), "Perlit");
    EXPECT_EQ(allow.Match("Fraktographische"), "fraktographische"); // sentence start
    // A trailing period is dropped before matching, so the abbreviation "Gew." uses the entry
    // "Gew".
    EXPECT_EQ(allow.Match("Gew."), "Gew");
    EXPECT_EQ(allow.Match("perlit"), std::nullopt); // a noun stays capitalised
    EXPECT_EQ(allow.Match("Perlits"), std::nullopt);
}

// ---------------------------------------------------------------- the check on a fixture

// A lesson unit with planted faults: the check must report exactly these and
// nothing of the names, fonts and pictures around them.
TEST(SpellingCheck, ReportsPlantedMisspellingsWithFileLineAndLiteral)
{
    // Traces: "Elektronen-" + "kanone" joins to a known word. "Röntgen-" + "und" fails joined, but
    // both halves pass on their own. "Nichteisen-" + "legirungen" fails both ways and is reported
    // on the first literal's line, 13. ZTA-ZTU-Schaubild passes part by part.
    const char* source = R"(#include "lessonkit/lessonkit.h"
class TFormProbe : public lk::Form {
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
};
TFormProbe::TFormProbe() : lk::Form("TFormProbe") {}
void TFormProbe::FormCreate() {
    SetCaption("Einleitung zur Werkstofprüfung");
    PaintBoxHaupt.SetFont(lk::Font{"MS Sans Serif", 14});
    Image1.SetPicture(lk::LoadPicture("phases", "TFormProbe.Image1"));
    c.TextOut(10, 10, "Elektronen-");
    c.TextOut(10, 30, "kanone");
    c.TextOut(10, 50, "Nichteisen-");
    c.TextOut(10, 70, "legirungen und Perlit");
    c.TextOut(10, 90, "Röntgen-");
    c.TextOut(10, 110, "und Ultraschallprüfung, z.B. Gew. und Zementiet");
    c.TextOut(10, 130, "Zeit-Temperatur-Umwandlungs-Schaubild, ZTA-ZTU-Schaubild; Abkühlungs- oder Wartezeit");
}
)";
    const spelling::Allowlist allow("# terms\nPerlit\nGew\nZTA\nZTU\n");
    const auto result = spelling::Check(spelling::VisibleLiterals(source, "phases/TFormProbe.cpp"), allow);
    ASSERT_EQ(result.error, "");
    const std::vector<Finding> expected = {
        {"phases/TFormProbe.cpp", 8, "Werkstofprüfung", "\"Einleitung zur Werkstofprüfung\""},
        {"phases/TFormProbe.cpp", 13, "Nichteisenlegirungen", "\"Nichteisen-\" + \"legirungen und Perlit\""},
        {"phases/TFormProbe.cpp", 16, "Zementiet", "\"und Ultraschallprüfung, z.B. Gew. und Zementiet\""},
    };
    EXPECT_EQ(result.findings, expected) << report(result.findings);
    // Gew is reached through "Gew." and ZTA and ZTU through the parts of the hyphenated compound,
    // so each listed entry counts as used.
    EXPECT_EQ(result.allowlistUsed, (std::set<std::string>{"Perlit", "Gew", "ZTA", "ZTU"}));
    EXPECT_EQ(spelling::Describe(expected[0]),
              "phases/TFormProbe.cpp:8: \"Werkstofprüfung\" in \"Einleitung zur Werkstofprüfung\"");
}

// ---------------------------------------------------------------- the source tree

std::vector<Literal> treeLiterals()
{
    std::vector<std::string> dirs = kProgramDirs;
    // The framework's own texts (status bar, menus, conversion errors) are checked as well.
    dirs.push_back("lessonkit");
    return spelling::ScanTree(kRoot, dirs);
}

// Guards against a check that silently checks nothing: a wrong source path,
// a folder left out, or visibility rules that swallow shown texts.
TEST(SpellingTree, ExtractsKnownShownTextsOfEveryProgram)
{
    const std::vector<Literal> lits = treeLiterals();
    // A file prefix is matched against the path relative to the root. An empty text is found in
    // every literal, so shown(dir + "/", "") only asks whether the folder yields any literal.
    auto shown = [&](const std::string& file, const std::string& text) {
        return std::any_of(lits.begin(), lits.end(), [&](const Literal& l) {
            return l.file.starts_with(file) && l.text.find(text) != std::string::npos;
        });
    };
    const std::pair<std::string, std::string> known[] = {
        {"lessonkit/", "ESC = Abbruch"},
        {"lessonkit/", "&Ende"},
        {"lessonkit/", "ist kein gültiger Integerwert"},
        {"ndt/TFormStart", "Zerstörungsfreie Werkstoffprüfung"},
        {"mechanical/TFormStart", "Mechanische Werkstoffprüfung"},
        {"metallography/TFormHaupt", "Untersuchungsverfahren in der Metallographie"},
        {"metallography/microanalysis/TFormEDXWEg.h", "ESC = Abbruch"},
    };
    for (const auto& [file, text] : known)
        EXPECT_TRUE(shown(file, text)) << text << " in " << file;
    for (const std::string& dir : kProgramDirs) {
        // A program folder without program.cpp is not required to show anything.
        if (std::filesystem::exists(kRoot / dir / "program.cpp")) {
            EXPECT_TRUE(shown(dir + "/", "")) << "no shown text found in " << dir;
        }
    }
    // Each of these must never appear as a whole literal text: names, font faces, pictures,
    // include paths, exceptions and formats.
    const char* hidden[] = {"PaintBoxHaupt", "StatusBarHilfe", "TFormStart", "MS Sans Serif", "helvetica",
                            "TFormStart.Image1", "lessonkit/lessonkit.h", "window not created", "%02d"};
    for (const char* text : hidden)
        EXPECT_FALSE(std::any_of(lits.begin(), lits.end(), [&](const Literal& l) { return l.text == text; }))
            << text << " taken for a shown text";
}

// Alphabetical order with case ignored and umlauts as their base letters.
std::string sortKey(std::string w)
{
    // Umlauts are folded before lowering, because the later loop lowers only ASCII; "Ätzung"
    // becomes "atzung" and "ß" becomes "ss".
    static const std::pair<std::string, std::string> kFolds[] = {
        {"ä", "a"}, {"Ä", "a"}, {"ö", "o"}, {"Ö", "o"}, {"ü", "u"}, {"Ü", "u"}, {"ß", "ss"}};
    for (const auto& [from, to] : kFolds)
        for (std::size_t p; (p = w.find(from)) != std::string::npos;)
            w.replace(p, from.size(), to);
    for (char& c : w)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return w;
}

std::optional<spelling::Allowlist> loadAllowlist()
{
    // Returns nullopt when the file cannot be opened.
    return spelling::Allowlist::Load(kRoot / "tests" / "spelling" / "allowlist.txt");
}

TEST(SpellingTree, EveryShownWordIsGermanOrAllowlisted)
{
    const auto allow = loadAllowlist();
    ASSERT_TRUE(allow) << "cannot read tests/spelling/allowlist.txt";
    // Check gives every word to a single hunspell run; a non-empty error means hunspell failed or
    // judged the probe words wrongly.
    const auto result = spelling::Check(treeLiterals(), *allow);
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.findings.empty())
        << result.findings.size() << " word(s) rejected by hunspell (de_DE). Fix the text, or add a technical "
        << "term or a quoted wording to tests/spelling/allowlist.txt:\n"
        << report(result.findings);
}

// The allowlist holds only what hunspell rejects and the texts use, each
// section sorted (case and umlaut dots ignored), so that it stays short and
// no plain word hides a typo.
TEST(SpellingTree, AllowlistHoldsOnlyNeededUnknownWordsInOrder)
{
    const auto allow = loadAllowlist();
    ASSERT_TRUE(allow) << "cannot read tests/spelling/allowlist.txt";
    // Duplicates are checked across all sections, not only within one.
    std::set<std::string> entries;
    for (const auto& section : allow->Sections()) {
        for (const std::string& e : section)
            EXPECT_TRUE(entries.insert(e).second) << "listed twice: " << e;
        std::vector<std::string> sorted = section;
        // A stable sort leaves entries with equal keys, such as two that differ only in case, in
        // their listed order, so that such pairs are not reported as unsorted.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const std::string& a, const std::string& b) { return sortKey(a) < sortKey(b); });
        if (sorted != section) {
            std::string order;
            for (const std::string& e : sorted)
                order += "  " + e + "\n";
            ADD_FAILURE() << "allowlist section starting with \"" << section.front() << "\" is not sorted; "
                          << "expected:\n" << order;
        }
    }
    // Each entry must itself be rejected by hunspell; one it accepts adds nothing and could hide a
    // typo.
    const auto spell = spelling::RunHunspell(entries);
    ASSERT_EQ(spell.error, "");
    for (const std::string& e : entries)
        EXPECT_TRUE(spell.rejected.contains(e)) << "hunspell knows \"" << e << "\": remove it from the allowlist";

    // allowlistUsed holds only entries reached for words that hunspell rejected in the tree's
    // texts, so an entry that no text needs is reported.
    const auto result = spelling::Check(treeLiterals(), *allow);
    ASSERT_EQ(result.error, "");
    for (const std::string& e : entries)
        EXPECT_TRUE(result.allowlistUsed.contains(e)) << "no shown text needs \"" << e << "\": remove it";
}

} // namespace
