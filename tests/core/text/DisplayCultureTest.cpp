/*
 * Checks how DisplayCulture writes and reads numbers for a culture and how it chooses the current
 * one. The formatting and parsing tables pass an explicit format from Lookup or Invariant, so
 * their results do not depend on the machine's locale. The test of Current changes state shared by
 * the whole process, namely the environment and the pinned culture. It therefore calls Reset after
 * changing variables and before reading Current, and both EnvVar and the fixture reset again when
 * they finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "core/text/DisplayCulture.h"

namespace vd {
namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvVar {
public:
    // A null value clears the variable. The old value is copied into a string because the pointer
    // from getenv may become invalid once setenv or unsetenv runs.
    EnvVar(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty mOld means the variable was not set before, which differs from set to an empty
    // text, so it is unset again. Reset comes after the restore, so that no culture taken from the
    // temporary value stays in use.
    ~EnvVar() {
        if (mOld)
            setenv(mName, mOld->c_str(), 1);
        else
            unsetenv(mName);
        DisplayCulture::Reset();
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The string literals used here
    // do.
    const char* mName;
    std::optional<std::string> mOld;
};

class DisplayCultureTest : public ::testing::Test {
protected:
    void TearDown() override { DisplayCulture::Reset(); }
};

TEST_F(DisplayCultureTest, FormatsWithTheCulturesSeparators) {
    struct Case {
        const char* culture;
        double value;
        int decimals;
        bool grouped;
        const char* expected;
    };
    // The separators go beyond ASCII: Swiss German groups with a right quotation mark, French with
    // a narrow no-break space, Russian with a no-break space, and Swedish writes U+2212 as its
    // minus. Rounding happens before grouping, so 1234.5 without decimals becomes 1235 and then
    // gets its separator.
    const Case cases[] = {
        {"en-US", 1234.5, 2, false, "1234.50"},      {"en-US", 1234.5, 2, true, "1,234.50"},
        {"de-DE", 1234.5, 2, false, "1234,50"},      {"de-DE", 1234567.25, 2, true, "1.234.567,25"},
        {"de-CH", 1234.5, 2, true, "1\u2019234.50"}, {"fr-FR", 1234.5, 1, true, "1\u202F234,5"},
        {"ru-RU", 1234.5, 0, true, "1\u00A0235"},    {"sv-SE", -3.25, 1, false, "\u22123,3"},
        {"", 1234.5, 2, true, "1,234.50"},           {"en-US", 999.0, 0, true, "999"},
        {"en-US", 100000.0, 0, true, "100,000"},
    };
    for (const Case& c : cases) {
        const NumberFormat format = DisplayCulture::Lookup(c.culture);
        const std::string text = c.grouped
                                     ? DisplayCulture::FormatNumber(c.value, c.decimals, format)
                                     : DisplayCulture::FormatFixed(c.value, c.decimals, format);
        EXPECT_EQ(text, c.expected) << c.culture << " " << c.value;
    }
}

TEST_F(DisplayCultureTest, RoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // The carry may cross the decimal point, as 99.999 becoming 100.00 shows. 1e20 is larger than
    // any 64-bit integer, so the digits cannot come from a conversion to one.
    const Case cases[] = {
        {0.125, 2, "0.13"},                         // an exact tie goes away from zero
        {-0.125, 2, "-0.13"},  {2.675, 2, "2.67"},  // really 2.67499999...
        {0.5, 0, "1"},         {2.5, 0, "3"},       {9.5, 0, "10"},  // the carry adds a digit
        {99.999, 2, "100.00"}, {-0.001, 2, "0.00"},                  // shows as zero: no sign
        {-0.0, 1, "0.0"},      {60.0f, 2, "60.00"}, {1e20, 0, "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayCulture::FormatFixed(c.value, c.decimals, DisplayCulture::Invariant()),
                  c.expected)
            << c.value;
    EXPECT_EQ(DisplayCulture::FormatFixed(std::nan(""), 2, DisplayCulture::Invariant()), "NaN");
    EXPECT_EQ(DisplayCulture::FormatInteger(-1234567, DisplayCulture::Lookup("de-DE")),
              "-1.234.567");
    // The smallest 64-bit value has no positive counterpart in the same type, so its digits cannot
    // be found by simply negating it.
    EXPECT_EQ(DisplayCulture::FormatInteger(std::numeric_limits<std::int64_t>::min(),
                                            DisplayCulture::Invariant()),
              "-9,223,372,036,854,775,808");
}

TEST_F(DisplayCultureTest, NamesCulturesFromLocalesAndFallsBackByLanguage) {
    struct Case {
        const char* locale;
        const char* culture;
    };
    // The encoding after a dot and the modifier after an at sign are cut off, and the underscore
    // becomes a hyphen. C and POSIX map to the empty name, even when an encoding follows.
    for (Case c :
         {Case{"de_DE.UTF-8", "de-DE"}, Case{"de_DE@euro", "de-DE"}, Case{"pt_BR", "pt-BR"},
          Case{"C", ""}, Case{"POSIX", ""}, Case{"C.UTF-8", ""}, Case{"", ""}})
        EXPECT_EQ(DisplayCulture::CultureFromLocale(c.locale), c.culture) << c.locale;

    // An entry for the full name wins over one for the language: de-CH has its own point, while
    // de-LU takes the comma of German. An unknown language ends up with a point and a comma.
    EXPECT_EQ(DisplayCulture::Lookup("de-LU").decimalSeparator, ",");  // by language
    EXPECT_EQ(DisplayCulture::Lookup("DE-ch").decimalSeparator, ".");  // region entry, any case
    EXPECT_EQ(DisplayCulture::Lookup("pt-PT").groupSeparator, "\u00A0");
    EXPECT_EQ(DisplayCulture::Lookup("pt-BR").groupSeparator, ".");
    const NumberFormat unknown = DisplayCulture::Lookup("xx-YY");
    EXPECT_EQ(unknown.decimalSeparator, ".");
    EXPECT_EQ(unknown.groupSeparator, ",");
}

TEST_F(DisplayCultureTest, CurrentComesFromTheLocaleUnlessPinned) {
    // LC_ALL is cleared first, since a value from the environment running the test would win over
    // the two set below.
    EnvVar all("LC_ALL", nullptr);
    EnvVar numeric("LC_NUMERIC", "de_DE.UTF-8");
    EnvVar lang("LANG", "en_US.UTF-8");
    DisplayCulture::Reset();
    EXPECT_EQ(DisplayCulture::Current().name, "de-DE") << "LC_NUMERIC comes before LANG";
    // The overload without a format uses the current culture, as ParseFloat does further down.
    EXPECT_EQ(DisplayCulture::FormatFixed(1.5, 1), "1,5");

    {
        // On leaving the block this object clears LC_ALL again, and the outer one later restores
        // whatever was there before the test.
        EnvVar over("LC_ALL", "fr_FR.UTF-8");
        DisplayCulture::Reset();
        EXPECT_EQ(DisplayCulture::Current().name, "fr-FR") << "LC_ALL comes first";
    }

    DisplayCulture::Set("en-US");
    EXPECT_EQ(DisplayCulture::FormatFixed(1.5, 1), "1.5");
    EXPECT_EQ(DisplayCulture::ParseFloat("1,234.5"), 1234.5f);
    // An empty name is a pin too: it selects the culture without a name and does not return to the
    // locale. Only the Reset below brings de-DE back.
    DisplayCulture::Set("");
    EXPECT_EQ(DisplayCulture::Current().name, "");
    DisplayCulture::Reset();
    EXPECT_EQ(DisplayCulture::Current().name, "de-DE");
}

TEST_F(DisplayCultureTest, ParsesTheCulturesNumbersOnly) {
    struct Case {
        const char* culture;
        const char* text;
        std::optional<float> expected;
    };
    const std::optional<float> none;
    // Refused text gives an empty optional. The long digit string is exactly the largest float and
    // must pass, while 3.5e38 lies above it and is refused. Values too small for a float are
    // accepted as 0, with or without an exponent.
    const Case cases[] = {
        {"en-US", "1,234.50", 1234.5f},
        {"de-DE", "1.234,50", 1234.5f},
        {"de-DE", "1,234.50", none},  // a group separator after the decimal one
        {"en-US", "1,,2", 12.0f},     // group sizes are not checked
        {"en-US", ",5", none},        // a group separator needs a digit before it
        {"en-US", ".5", 0.5f},
        {"en-US", "5.", 5.0f},
        {"en-US", "5,", 5.0f},
        {"en-US", "1.2.3", none},
        {"en-US", "", none},
        {"en-US", ".", none},
        {"en-US", " -12.5 ", -12.5f},
        {"en-US", "+3", 3.0f},
        {"en-US", "1e3", 1000.0f},
        {"en-US", "2.5E-1", 0.25f},
        {"en-US", "1e", none},
        {"en-US", "12abc", none},
        {"fr-FR", "1 234,5", 1234.5f},  // a typed space for the culture's no-break space
        {"fr-FR", "1\u00A0234,5", 1234.5f},
        {"sv-SE", "\u22121,5", -1.5f},
        {"sv-SE", "-1,5", -1.5f},
        {"en-US", "NaN", none},
        {"en-US", "inf", none},
        {"en-US", "1e39", none},  // beyond a float: never infinity
        {"en-US", "3.5e38", none},
        {"en-US", "340282346638528859811704183484516925440", 3.4028234663852886e38f},
        {"en-US", "1e-50", 0.0f},  // below a float: zero
        {"en-US", "0.0000000000000000000000000000000000000000000000001", 0.0f},
    };
    for (const Case& c : cases) {
        // Comparing optionals checks both whether a number was read and its value, with no
        // tolerance, so the parser has to return exactly the float of the literal.
        const auto parsed = DisplayCulture::ParseFloat(c.text, DisplayCulture::Lookup(c.culture));
        EXPECT_EQ(parsed, c.expected) << c.culture << " '" << c.text << "'";
    }
}

}  // namespace
}  // namespace vd
