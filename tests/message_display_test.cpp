#include <array>
#include <climits>
#include <tuple>

#include "core/text.h"
#include "display/font.h"
#include "tests/game_fixture.h"

namespace pyxaro::testing {
namespace {

// The dot font written out from the game's rules: five columns of seven dots
// each, from the left and from the top row down; '1' is a lit dot.
struct ExpectedGlyph {
  char32_t ch;
  const char* dots;
};
constexpr ExpectedGlyph kFont[] = {
    {U'A', "00111110101000100100001010000011111"}, {U'B', "11111111001001100100110010010110110"},
    {U'C', "01111101000001100000110000010100010"}, {U'D', "11111111000001100000101000100011100"},
    {U'E', "11111111001001100100110010011000001"}, {U'F', "11111111001000100100010010001000000"},
    {U'G', "01111101000001100100110010010001110"}, {U'H', "11111110001000000100000010001111111"},
    {U'I', "00000001000001111111110000010000000"}, {U'J', "00000100000001000000100000011111110"},
    {U'K', "11111110001000001010001000101000001"}, {U'L', "11111110000001000000100000010000001"},
    {U'M', "11111110100000001000001000001111111"}, {U'N', "11111110010000000100000001001111111"},
    {U'O', "01111101000001100000110000010111110"}, {U'P', "11111111001000100100010010000110000"},
    {U'Q', "01111101000001100010110000110111110"}, {U'R', "11111111001000100110010010100110001"},
    {U'S', "01100101001001100100110010010100110"}, {U'T', "10000001000000111111110000001000000"},
    {U'U', "11111100000001000000100000011111110"}, {U'V', "11111000000010000000100000101111100"},
    {U'W', "11111110000010000010000000101111111"}, {U'X', "11000110010100000100000101001100011"},
    {U'Y', "11000000010000000111100100001100000"}, {U'Z', "10000111000101100100110100011100001"},
    {U'Å', "00011111110100101010011101000001111"}, {U'Ä', "00011111010100001010010101000001111"},
    {U'Ö', "00011101010001001000110100010001110"}, {U'Ø', "01111101000101100100110100010111110"},
    {U'Æ', "00111110101000111111110010011000001"}, {U'Ñ', "10111111001000010010001000101011111"},
    {U'1', "00000000100001111111100000010000000"}, {U'2', "01000011000011100010110010010110001"},
    {U'3', "01000101000001100100110010010110110"}, {U'4', "11110000001000000100000010001111111"},
    {U'5', "11110101001001100100110010010000110"}, {U'6', "00011100011001010100110010010000110"},
    {U'7', "10000001000000100111110100001100000"}, {U'8', "01101101001001100100110010010110110"},
    {U'9', "01100001001001100101010011000111000"}, {U'0', "01111101000001100000110000010111110"},
    {U'!', "00000000000000111110100000000000000"}, {U'?', "01000001000000100110110100000100000"},
    {U'*', "01000100010100111111100101000100010"}, {U'_', "00010000001000000100000010000001000"},
    {U'-', "00000000001000000100000010000000000"}, {U'+', "00010000001000011111000010000001000"},
    {U'<', "00010000010100010001010000010000000"}, {U'>', "10000010100010001010000010000000000"},
    {U'=', "01000100100010010001001000100100010"}, {U'^', "00100000100000111111101000000010000"},
    {U'{', "01100001111000111110001111100011111"}, {U'}', "01111101111100111100001100000000000"},
    {U'.', "00000000000011000001100000000000000"}, {U':', "00000000110011011001100000000000000"},
    {U'/', "00000110000110000110000110000110000"}, {U'@', "01111101000001101110110101010111100"},
    {U'¿', "00000100000101101100100000010000010"}, {U'¡', "00000000000000101111100000000000000"},
    {U' ', "00000000000000000000000000000000000"},
};

std::string ExpectedDots(char32_t ch) {
  for (const auto& [glyph, dots] : kFont) {
    if (glyph == ch) return dots;
  }
  return std::string(kGlyphDots, '0');
}

TEST(Font, EveryCharacterDrawsItsGlyphSmallLettersTheirCapitalsOthersBlank) {
  for (const auto& [ch, dots] : kFont)
    EXPECT_EQ(GlyphDots(ch), dots) << ToUtf8(std::u32string(1, ch));
  const std::u32string small = U"abcdefghijklmnopqrstuvwxyzåäöøæñ";
  const std::u32string capital = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖØÆÑ";
  for (std::size_t i = 0; i < small.size(); ++i)
    EXPECT_EQ(GlyphDots(small[i]), ExpectedDots(capital[i])) << ToUtf8(small.substr(i, 1));
  const std::string blank(kGlyphDots, '0');
  for (char32_t ch : std::u32string(U" ,'()#%&ÿÝÐ÷×\tΩŒ😀")) EXPECT_EQ(GlyphDots(ch), blank);
  // Nothing else lights a dot: 60 glyphs besides the space, 22 accented
  // letters of the languages shipped, 32 + 21 small letters.
  int lit = 0;
  for (char32_t ch = 0; ch < 0x3000; ++ch) lit += GlyphDots(ch) != blank ? 1 : 0;
  EXPECT_EQ(lit, 60 + 22 + 32 + 21);
}

// Each accented letter is told apart from every other character, and its
// small letter draws like it.
TEST(Font, AccentedLettersHaveGlyphsOfTheirOwn) {
  const std::u32string capital = U"ÁÀÂÃÉÈÊËÍÌÎÏÓÒÔÕÚÙÛÜÇß";
  const std::u32string small = U"áàâãéèêëíìîïóòôõúùûüçß";
  for (std::size_t i = 0; i < capital.size(); ++i) {
    SCOPED_TRACE(ToUtf8(capital.substr(i, 1)));
    EXPECT_EQ(GlyphDots(small[i]), GlyphDots(capital[i]));
    for (char32_t other = 1; other < 0x3000; ++other) {
      if (DisplayUpper(other) == capital[i]) continue;
      EXPECT_NE(GlyphDots(other), GlyphDots(capital[i])) << static_cast<int>(other);
    }
  }
}

// The dots a page lights, cell by cell from the left; the page is written in
// capitals.
std::bitset<kDotCount> Dots(const std::string& page) {
  std::bitset<kDotCount> dots;
  const std::u32string chars = ToCodePoints(page);
  for (std::size_t cell = 0; cell < chars.size(); ++cell) {
    const std::string glyph = ExpectedDots(chars[cell]);
    for (std::size_t d = 0; d < glyph.size(); ++d) dots[cell * kGlyphDots + d] = glyph[d] == '1';
  }
  return dots;
}

TEST_F(GameTest, MessagesShowEachPageOnceAndRestOnTheLast) {
  // The text, then its pages; a page holds 13 characters, of two bytes too.
  const std::vector<std::vector<std::string>> cases = {
      {"", ""},
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM", "NOPQRST"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ!", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "!"},
      {"ÅÄÖåäöØÆÑøæñ¿¡", "ÅÄÖÅÄÖØÆÑØÆÑ¿", "¡"},
      {"hej,då", "HEJ DÅ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    game->Say(c[0]);
    for (std::size_t p = 1; p < c.size(); ++p) {
      if (p > 1) game->NextPage();
      const bool more = p + 1 < c.size();
      EXPECT_EQ(game->main.LitDots, Dots(c[p])) << p;
      EXPECT_EQ(game->main.PageTimer.Enabled(), more) << p;
      EXPECT_EQ(game->run.PageStart, more ? 13 * static_cast<int>(p) - 12 : 1) << p;
    }
  }
  // The full stop lights rows 5 and 6 of columns 1 and 2 of the last cell,
  // whose dots start at 12 * 35; a column is 7 dots.
  game->Say("            .");
  EXPECT_EQ(game->main.LitDots, std::bitset<kDotCount>().set(432).set(433).set(439).set(440));
}

TEST_F(GameTest, NewMessageWhilePagingStartsOnItsFirstPage) {
  game->Say("ABCDEFGHIJKLMNOPQRSTUVWXYZ!");
  game->NextPage();
  const unsigned starts = game->main.PageTimer.Starts();
  game->Say("abcdefghijklmnopq");
  EXPECT_EQ(game->run.PageStart, 1);
  EXPECT_EQ(game->main.PageTimer.Starts(), starts + 1);  // a fresh 2 s for the first page
  EXPECT_EQ(game->main.LitDots, Dots("ABCDEFGHIJKLM"));
  game->Say("Hi");
  EXPECT_FALSE(game->main.PageTimer.Enabled());
  EXPECT_EQ(game->main.LitDots, Dots("HI"));
}

// The caption and tool tip a clock tick shows from the host's time: the hour
// without, the minute with a leading zero; the month's English name when the
// system gives none.
TEST_F(GameTest, ClockShowsTheHostsTimeFromItsFirstTick) {
  EXPECT_EQ(game->main.Clock.Caption, "TIME");
  const char* const english[] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
  for (int month = 1; month <= 12; ++month) {
    host.now = {2026, month, 5, month * 2 - 2, month * 5 - 5, 0, ""};
    game->ClockTick();
    EXPECT_EQ(game->main.Clock.Caption + "|" + game->main.Clock.ToolTip,
              std::to_string(month * 2 - 2) + (month < 3 ? ":0" : ":") +
                  std::to_string(month * 5 - 5) + "|5 " + english[month - 1] + " 2026");
  }
  host.now = {1999, 12, 31, 23, 59, 0, "diciembre"};
  game->ClockTick();
  EXPECT_EQ(game->main.Clock.Caption + "|" + game->main.Clock.ToolTip, "23:59|31 diciembre 1999");
}

TEST(Text, EncodesAndDecodesOneToFourBytesAndReplacesEveryMalformedByte) {
  // The bytes, the code points they hold, and whether they are valid UTF-8.
  const std::tuple<std::string, std::u32string, bool> cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600", true},
      {"\xEF\xBF\xBD", U"\uFFFD", true},                         // a literal replacement
      {"\xC0\xAF", U"\uFFFD\uFFFD", false},                      // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},            // the first surrogate
      {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD", false},            // the last surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // above U+10FFFF
      {"\xE2\x82", U"\uFFFD\uFFFD", false},                      // cut short
      {"\xE2(\xAC", U"\uFFFD(\uFFFD", false},                    // a broken sequence
  };
  for (const auto& [bytes, codePoints, valid] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(ToCodePoints(bytes), codePoints);
    EXPECT_EQ(IsValidUtf8(bytes), valid);
    EXPECT_EQ(CharCount(bytes), static_cast<int>(codePoints.size()));
    if (valid) {
      EXPECT_EQ(ToUtf8(codePoints), bytes);
    }
  }
  EXPECT_EQ(Windows1252ToUtf8("\x80\x81\x9F\xA0\xE5z"), "\u20AC\u0081\u0178\u00A0\u00E5z");
}

TEST(Text, CountsCutsAndNumbersByCharacters) {
  EXPECT_EQ(CharMid("ÅÄÖabc", 3, 2), "Öa");
  EXPECT_EQ(CharMid("ÅÄÖabc", 0, 2), "ÅÄ");
  EXPECT_EQ(CharMid("ÅÄÖabc", 6, 5), "c");
  EXPECT_EQ(CharMid("ÅÄÖabc", 7, 5), "");
  EXPECT_EQ(CharMid("ÅÄÖabc", 2, 0), "");
  EXPECT_EQ(CharLeft("ÅÄÖabc", 4), "ÅÄÖa");
  EXPECT_EQ(DropLastChar("Rensa:ö"), "Rensa:");
  EXPECT_EQ(DropLastChar(""), "");
  const std::pair<const char*, int> numbers[] = {{"42", 42},
                                                 {" \t-17x", -17},
                                                 {"+8", 8},
                                                 {"", 0},
                                                 {"x1", 0},
                                                 {"3.9", 3},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(LeadingNumber(text), number) << text;
}

}  // namespace
}  // namespace pyxaro::testing
