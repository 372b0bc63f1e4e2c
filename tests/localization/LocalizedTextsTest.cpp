/*
 * Holds the game's messages to their exact wording in eight languages. AllMembers binds sample
 * arguments to each message so that just the language number is left open, and the general tests
 * walk that list for the English text, capitals, banned names and unknown languages. Two further
 * tables give the full wording per language, and the remaining tests probe numbers, engine layouts
 * and player names. Names are capitalised by a process-wide display culture, which is pinned for
 * the whole run, so a test that changes it has to put the pinned one back.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/texts/TextTableLoader.h"
#include "core/text/DisplayCulture.h"
#include "localization/LocalizedTexts.h"
#include "localization/SceneTextTable.h"
#include "localization/TextCase.h"

namespace {

namespace T = vd::LocalizedTexts;

// Player names are upper-cased by the display culture; the tests pin one rather than follow the
// machine's locale.
class PinnedCulture : public ::testing::Environment {
public:
    // GoogleTest calls this once before the first test and TearDown once after the last, not
    // around each test.
    void SetUp() override { vd::DisplayCulture::Set("en-US"); }
    void TearDown() override { vd::DisplayCulture::Reset(); }
};
// The initialiser runs before main, so the environment is registered by the time the tests start.
// GoogleTest takes ownership of the object and deletes it, which is why a bare new is right here.
// The variable exists just to make the call happen, hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const kPinnedCulture =
    ::testing::AddGlobalTestEnvironment(new PinnedCulture);

// One message with its other arguments already bound. The name labels failures, and some tests
// also compare it to pick out the messages that need an exception, so renaming an entry can change
// what is checked.
struct Member {
    const char* name;
    std::function<std::string(int)> text;
    // A view is enough because the entries point at string literals, which live as long as the
    // program.
    std::string_view english;
};

// Builds an entry for a message that takes nothing but the language: FIXED(Upgrade, "UPGRADE")
// gives the name "Upgrade", a lambda that calls T::Upgrade(l) and the expected English text.
// Messages with further arguments are written out by hand, since their sample values must be bound
// in the lambda.
#define FIXED(member, english)                               \
    Member {                                                 \
#member, [](int l) { return T::member(l); }, english \
    }

// Every message, the composed ones with sample arguments, and its English text.
const std::vector<Member>& AllMembers() {
    // Built on the first call and then shared by every test that walks it. A message gets the
    // general checks only if it is listed here. One with several variants has an entry for each,
    // such as the three engine layouts, so that each branch is exercised.
    static const std::vector<Member> members = {
        FIXED(UpdateNeeded, "UPDATE NEEDED !"),
        FIXED(Upgrade, "UPGRADE"),
        FIXED(Cancel, "CANCEL"),
        FIXED(FinishLevel, "-FINISH LEVEL"),
        {"FinishLevelBonus", [](int l) { return T::FinishLevelBonus(l, 15); },
         "-FINISH 15 SEC. EARLY"},
        FIXED(ReachCheckpointsInTime, "REACH CHECKPOINTS IN TIME"),
        {"DriveDistanceInTime", [](int l) { return T::DriveDistanceInTime(l, "2.5", " KM", "90"); },
         "DRIVE 2.5 KM IN 90 SEC."},
        {"OvertakeVehiclesInTime", [](int l) { return T::OvertakeVehiclesInTime(l, "20", "90"); },
         "OVERTAKE 20 VEHICLES IN 90 SEC."},
        {"MakePointsInTime", [](int l) { return T::MakePointsInTime(l, "20", "90"); },
         "MAKE 20 POINTS IN 90 SEC."},
        FIXED(Acceleration, "ACCELERATION"),
        FIXED(Braking, "BRAKING"),
        {"GetVehiclePerformanceNotEnough",
         [](int l) { return T::GetVehiclePerformanceNotEnough(l, 250); },
         "THIS LEVEL NEEDS [ff0000]250[-] PERFORMANCE RATING. IT IS IMPOSSIBLE TO PASS THIS LEVEL "
         "WITH YOUR CAR.\n\n DO YOU WANT TO UPGRADE YOUR CAR?"},
        {"EngineCylinder inline", [](int l) { return T::EngineCylinder(l, 6, 0); },
         "INLINE 6 CYLINDER"},
        {"EngineCylinder V", [](int l) { return T::EngineCylinder(l, 8, 1); }, "V 8 CYLINDER"},
        {"EngineCylinder boxer", [](int l) { return T::EngineCylinder(l, 4, 2); },
         "BOXER 4 CYLINDER"},
        {"EngineType turbo", [](int l) { return T::EngineType(l, true); }, "TURBO CHARGED"},
        {"EngineType no turbo", [](int l) { return T::EngineType(l, false); }, "NON TURBO"},
        {"GearCount", [](int l) { return T::GearCount(l, 6); }, "6 - SPEED"},
        FIXED(Upgrading, "UPGRADE"),
        FIXED(Car, "CAR"),
        FIXED(Property, "PROPERTY"),
        FIXED(Gold, "GOLD"),
        FIXED(NotEnoughCash, "NOT ENOUGH CASH"),
        FIXED(NotEnoughGold, "NOT ENOUGH GOLD"),
        FIXED(Level, "LEVEL"),
        FIXED(Ok, "OK"),
        FIXED(No, "NO"),
        FIXED(Yes, "YES"),
        FIXED(Done, "DONE"),
        FIXED(ComeTomarrowDailyBonus, "COME TOMORROW AGAIN AND GET YOUR REWARD !"),
        FIXED(ManualTransmission, "MANUAL TRANSMISSION"),
        FIXED(Sunset, "SUNSET"),
        FIXED(Night, "NIGHT"),
        FIXED(TimeIsUp, "TIME IS UP!"),
        FIXED(Crahsed, "CRASHED !"),
        FIXED(Completed, "COMPLETED !"),
        FIXED(PerformanceRatingRequierd, "PERFORMANCE\nRATING REQUIRED"),
        FIXED(HighScore, "HIGH SCORE"),
        FIXED(CalibrationText, "ALIGN DEVICE AND PRESS CALIBRATE BUTTON"),
        FIXED(CalibrationDone, "CALIBRATION IS DONE..."),
        FIXED(ResetDone, "RESETTING IS DONE..."),
        FIXED(Reset, "RESET"),
        FIXED(Calibrate, "CALIBRATE"),
        FIXED(Calibration, "CALIBRATION"),
        FIXED(SignIn, "SIGN IN"),
        FIXED(SignOut, "SIGN OUT"),
        FIXED(Guest, "GUEST"),
        FIXED(WaitingOpponent, "WAITING OPPONENT\nTO ACCEPT"),
        FIXED(SearchingOpponent, "SEARCHING OPPONENTS\nTO RACE WITH"),
        FIXED(FailedTryAgain, "FAILED\nTRY AGAIN"),
        FIXED(Accept, "ACCEPT"),
        FIXED(Decline, "DECLINE"),
        FIXED(Invitation, "INVITATION"),
        FIXED(MultiPlayerRace, "MULTIPLAYER RACE"),
        {"YouHaveBeenInvited", [](int l) { return T::YouHaveBeenInvited(l, "Rider"); },
         "YOU HAVE BEEN INVITED TO RACE WITH USER RIDER"},
        {"PleaseWaitForConnection", [](int l) { return T::PleaseWaitForConnection(l, "Rider"); },
         "PLEASE WAIT FOR CONNECTION WITH USER RIDER"},
        FIXED(InRace, "IN RACE"),
        FIXED(RaceAgain, "RACE AGAIN"),
        FIXED(LeftRace, "LEFT RACE"),
        FIXED(Winner, "WINNER"),
        FIXED(Loser, "LOSER"),
        FIXED(Cancelled, "CANCELLED"),
        FIXED(YouWin, "YOU WIN"),
        FIXED(YouLost, "YOU LOST"),
        FIXED(MissionCompleted, "MISSION\nCOMPLETED"),
        FIXED(RaceWon, "RACE\nWON"),
        FIXED(QuitPenalty, "QUIT\nPENALTY"),
        FIXED(Ready, "READY"),
        FIXED(Waiting, "WAITING..."),
        FIXED(CloudToLocal, "YOUR CLOUD DATA WILL BE OVERRIDDEN BY YOUR LOCAL DATA."),
        FIXED(LocalToCloud, "YOUR LOCAL DATA WILL BE OVERRIDDEN BY YOUR CLOUD DATA."),
        FIXED(PressContinueToConfirm, "PRESS CONTINUE TO CONFIRM."),
        FIXED(ReadingDataFromCloud, "READING DATA FROM CLOUD..."),
        FIXED(YouCanLoadSave,
              "YOU CAN LOAD/SAVE YOUR GAME DATA TO CLOUD, AND SYNC TO OTHER DEVICES."),
        FIXED(SavedSuccessfulyToCloud, "YOUR LOCAL DATA IS SAVED SUCCESSFULLY TO CLOUD."),
        FIXED(SavingFailedToCloud, "YOUR LOCAL DATA CANNOT SAVED TO CLOUD."),
        FIXED(LoadedSuccessfulyToCloud, "YOUR LOCAL DATA IS LOADED SUCCESSFULLY FROM CLOUD."),
        FIXED(LoadingFailedToCloud, "YOUR LOCAL DATA COULD NOT LOAD FROM CLOUD."),
        {"WhatIsNew", [](int l) { return T::WhatIsNew(l, "1.15"); }, "WHAT IS NEW IN v1.15 ?"},
        FIXED(NewVehicleAdded, "NEW VEHICLE ADDED."),
        FIXED(VehiclePriceDecrease, "VEHICLE PRICES DECREASED BY 15%."),
        FIXED(BugsFixed, "SOME OF BUGS FIXED."),
        FIXED(NewTrackAdded, "NEW TRACK ADDED."),
        FIXED(NewCareerLevelsAdded, "NEW CAREER LEVELS ADDED."),
        FIXED(ThankYouForPlayingVantorDash, "THANK YOU FOR PLAYING VANTOR DASH."),
        FIXED(Share, "SHARE"),
        FIXED(TakeLookAtThis, "TAKE LOOK AT THIS !"),
        FIXED(NoConnection, "NO CONNECTION !"),
        FIXED(YouNeedToBeConnected, "YOU NEED TO BE CONNECTED TO INTERNET AND GAME SERVICES"),
        FIXED(WinTheRace, "WIN THE RACE !"),
        FIXED(LeaveToReadPrivacy, "YOU ARE LEAVING GAME TO READ PRIVACY POLICY ON YOUR BROWSER."),
        FIXED(LeaveToMoreGames, "YOU ARE LEAVING THE GAME TO ENTER THE PAGE OF ZORV GAMES"),
        FIXED(LeaveToAnotherGame, "YOU ARE LEAVING THE GAME TO ENTER THE PAGE OF ANOTHER GAME."),
        FIXED(WitdhdrawAndQuit, "YOU ARE WITHDRAWING YOUR CONSENT AND QUITTING GAME."),
        FIXED(DoYouWantToContinue, "DO YOU WANT TO CONTINUE?"),
    };
    return members;
}

#undef FIXED

// Counts overlapping hits too, because the search resumes one character after the last hit: "aaa"
// holds "aa" twice. For a single bracket this is a plain count.
std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(LocalizedTextsTest, EveryMemberHasItsEnglishText) {
    // Language 0 is English.
    for (const auto& m : AllMembers()) EXPECT_EQ(m.text(0), m.english) << m.name;
}

// Shape of every text in every language: present, valid UTF-8 in capitals, the two Portuguese
// columns alike but for the one message that differs, and no square bracket except the rating's
// colour run.
TEST(LocalizedTextsTest, EveryMemberHasACapitalisedTextInAllEightLanguages) {
    for (const auto& m : AllMembers()) {
        // A string_view makes the comparisons below compare characters. With the bare const char*
        // they would compare addresses.
        const std::string_view name = m.name;
        for (int language = 0; language < T::LanguageCount; ++language) {
            const std::string text = m.text(language);
            // A failure below would otherwise not tell which of the many message and language
            // pairs it came from.
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language));
            EXPECT_FALSE(text.empty());
            // A copy to cut the colour tag from, while the text itself stays whole for the count
            // of its markup.
            std::string capitals = text;
            if (name == "GetVehiclePerformanceNotEnough") {
                EXPECT_EQ(Count(text, "[ff0000]250[-]"), 1u);
                // The eight characters of "[ff0000]" go, because their small letters would fail
                // the capitals check. The closing "[-]" stays, so exactly one bracket must be
                // left, which shows that the rating's run is the only markup in the text.
                capitals.erase(capitals.find("[ff0000]"), 8);
                EXPECT_EQ(Count(capitals, "["), 1u);
            } else {
                EXPECT_EQ(Count(text, "["), 0u);
            }
            // The version prefix "v" is the one small letter of the game's messages.
            if (name != "WhatIsNew") {
                // A text is in capitals when upper-casing changes nothing. This also covers
                // accented and Cyrillic letters, and it lets digits and punctuation through.
                EXPECT_EQ(vd::ToUpperText(capitals), capitals);
            }
        }
        // Languages 5 and 6 are the two Portuguese columns.
        if (name != "LeaveToAnotherGame") {
            EXPECT_EQ(m.text(5), m.text(6)) << name;
        }
    }
    // Keeps the exception above honest: if the two texts ever became alike, the special case would
    // have to go.
    EXPECT_NE(T::LeaveToAnotherGame(5), T::LeaveToAnotherGame(6));
}

// Comparing ranges avoids the locale and is well defined for negative char values. The bytes of a
// UTF-8 letter outside ASCII do not count as letters here, and neither do digits.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whole words only: "IOS" must not match the Spanish "ANUNCIOS".
bool NamesWord(std::string_view text, std::string_view word) {
    // A hit inside a longer word does not end the search. In "IOSX IOS" the hit at 0 fails on the
    // X, the search goes on from 1, and the hit at 5 succeeds.
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        // The position is tested first, so text[at - 1] is not read at the start of the text. The
        // next line guards the end in the same way.
        const bool startsWord = at == 0 || !IsAsciiLetter(text[at - 1]);
        const bool endsWord = end == text.size() || !IsAsciiLetter(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// The game runs on the desktop: no text in any language may send the player to a phone's
// platform or its store, in the run-time messages or in either label table.
TEST(LocalizedTextsTest, NoTextNamesAPhonePlatformOrAStore) {
    // The matcher is literal and case-sensitive, so the names stand in capitals and each spelling,
    // with or without the space, needs its own entry.
    const std::string_view names[] = {
        "ANDROID", "GOOGLE", "PLAY STORE", "APP STORE", "APPSTORE", "GAME CENTER", "GAMECENTER",
        "IOS",     "IPHONE", "IPAD",       "APPLE",     "ITUNES",   "АНДРОИД",     "ГУГЛ"};
    // A text together with where it came from, so that a failure names the message or the table
    // row to correct.
    struct Source {
        std::string name;
        std::string text;
    };
    // Messages and labels are gathered into one list first, so that a single loop checks them all
    // by the same rule.
    std::vector<Source> sources;
    for (const auto& m : AllMembers()) {
        for (int language = 0; language < T::LanguageCount; ++language)
            sources.push_back({std::string(m.name) + " in language " + std::to_string(language),
                               m.text(language)});
    }
    // The row count goes to the loader and also bounds the loop below, so each table is read to
    // its last row.
    const struct {
        std::string_view file;
        int rows;
    } tables[] = {{vd::TextTableLoader::kMenuFile, vd::SceneTextTable::kMenuRowCount},
                  {vd::TextTableLoader::kGUIFile, vd::SceneTextTable::kGUIRowCount}};
    for (const auto& t : tables) {
        // Reads the real label files from the default content folder, so this test depends on
        // those files being there.
        const auto loaded =
            vd::TextTableLoader::LoadFile(vd::TextTableLoader::DefaultFolder() / t.file, t.rows);
        // Stops the test here, because the table is dereferenced below.
        ASSERT_TRUE(loaded.ok()) << t.file;
        for (int row = 0; row < t.rows; ++row) {
            for (int language = 0; language < T::LanguageCount; ++language) {
                // Each row must have a text for all eight languages. A null means the cell was not
                // found, and the assertion stops the test before the pointer is used.
                const std::string* text = loaded.table->Find(row, language);
                ASSERT_NE(text, nullptr);
                // The labels are upper-cased before they are compared, or a name written in small
                // letters would slip past the matcher.
                sources.push_back({std::string(t.file) + " row " + std::to_string(row) +
                                       " in language " + std::to_string(language),
                                   vd::ToUpperText(*text)});
            }
        }
    }
    for (const auto& source : sources) {
        for (std::string_view name : names)
            EXPECT_FALSE(NamesWord(source.text, name)) << source.name << ": " << source.text;
    }
    // The matcher itself: whole words, wherever they stand.
    EXPECT_TRUE(NamesWord("EXIT TO ANDROID?", "ANDROID"));
    // The word is the whole text, so both edge guards are needed for this one to match.
    EXPECT_TRUE(NamesWord("IOS", "IOS"));
    // The C before "IOS" rules the hit out. In the next case it is the X after it.
    EXPECT_FALSE(NamesWord("VER VIDEO\nANUNCIOS", "IOS"));
    EXPECT_FALSE(NamesWord("IOSX", "IOS"));
}

// The valid numbers are 0 to 7. The values -1 and 8 lie just outside, and the two extremes would
// expose any arithmetic on the number before it is checked. A composed message must give nothing
// at all, not its arguments without the words around them.
TEST(LocalizedTextsTest, AnyOtherLanguageGivesTheEmptyTextFromEveryMember) {
    for (const auto& m : AllMembers()) {
        for (int language : {-1, 8, 9, INT_MIN, INT_MAX}) {
            EXPECT_EQ(m.text(language), "") << m.name << " in language " << language;
        }
    }
}

// One message with its expected text per language. The position in the array is the language
// number: English, Turkish, German, French, Spanish, two Portuguese columns and Russian.
struct Translated {
    const char* name;
    std::function<std::string(int)> text;
    // If a row lists fewer than eight texts, the rest are empty views, and the comparison then
    // fails for those languages because the messages are not empty.
    std::array<std::string_view, 8> texts;
};

// The messages given in all eight languages, verbatim.
TEST(LocalizedTextsTest, MessagesGivenInAllLanguagesAreExact) {
    // The comparison is byte for byte, so a space after a line break or an absent full stop counts
    // as part of the wording. Messages that are alike in English can differ elsewhere: Upgrade and
    // Upgrading are both "UPGRADE", but Turkish has "YÜKSELT" and "YÜKSELTME". They cannot be
    // merged on the strength of the English column.
    const std::vector<Translated> table = {
        {"Upgrade",
         [](int l) { return T::Upgrade(l); },
         {"UPGRADE", "YÜKSELT", "AKTUALISIERUNG", "AMÉLIORER", "AMPLIACIÓN", "ATUALIZAR",
          "ATUALIZAR", "ОБНОВИТЬ"}},
        {"Cancel",
         [](int l) { return T::Cancel(l); },
         {"CANCEL", "İPTAL", "STORNIEREN", "ANNULER", "CANCELAR", "CANCELAR", "CANCELAR",
          "ОТМЕНА"}},
        {"Upgrading",
         [](int l) { return T::Upgrading(l); },
         {"UPGRADE", "YÜKSELTME", "AKTUALISIERUNG", "AMÉLIORER", "AMPLIACIÓN", "ATUALIZAR",
          "ATUALIZAR", "ОБНОВЛЕНИЕ"}},
        {"Ok", [](int l) { return T::Ok(l); }, {"OK", "TAMAM", "OK", "OK", "OK", "OK", "OK", "OK"}},
        {"SearchingOpponent",
         [](int l) { return T::SearchingOpponent(l); },
         {"SEARCHING OPPONENTS\nTO RACE WITH", "RAKİP ARANIYOR",
          "GEGNER ZUM RENNEN\n WERDEN GESUCHT", "RECHERCHE DES OPPOSANTS\nPOUR LA COURSE",
          "BÚSQUEDA DE OPONENTES\nPARA COMPETIR", "PROCURA ADVERSÁRIOS\nPARA UMA CORRIDA",
          "PROCURA ADVERSÁRIOS\nPARA UMA CORRIDA", "ПОИСК ОППОНЕНТОВ\nДЛЯ ГОНКИ"}},
        {"FailedTryAgain",
         [](int l) { return T::FailedTryAgain(l); },
         {"FAILED\nTRY AGAIN", "BAŞARISIZ\nTEKRAR DENEYİN",
          "GESCHEITERT\n PROBIEREN SIE ES NOCH EINMAL", "ÉCHEC RÉESSAYER",
          "LA OPERACIÓN FALLÓ. VUELVE A INTENTARLO.", "FALHOU TENTE NOVAMENTE",
          "FALHOU TENTE NOVAMENTE", "НЕУДАЧНО,\nПОПРОБУЙТЕ СНОВА"}},
        {"MissionCompleted",
         [](int l) { return T::MissionCompleted(l); },
         {"MISSION\nCOMPLETED", "GÖREV\nTAMAMLANDI", "AUFTRAG ERLEDIGT", "MISSION ACCOMPLIE",
          "MISIÓN COMPLETADA", "MISSÃO COMPLETADA", "MISSÃO COMPLETADA", "МИССИЯ ЗАВЕРШЕНА"}},
        {"LeaveToMoreGames",
         [](int l) { return T::LeaveToMoreGames(l); },
         {"YOU ARE LEAVING THE GAME TO ENTER THE PAGE OF ZORV GAMES",
          "ZORV GAMES'İN SAYFASINA GİRMEK İÇİN OYUNDAN AYRILIYORSUNUZ.",
          "SIE VERLASSEN DAS SPIEL, UM AUF DIE SEITE VON ZORV GAMES ZU GELANGEN.",
          "VOUS QUITTEZ LE JEU POUR ENTRER DANS LA PAGE DE ZORV GAMES.",
          "USTED ESTÁ DEJANDO EL JUEGO PARA ENTRAR EN LA PÁGINA DE ZORV GAMES.",
          "VOCÊ ESTÁ SAINDO DO JOGO PARA ENTRAR NA PÁGINA DE ZORV GAMES.",
          "VOCÊ ESTÁ SAINDO DO JOGO PARA ENTRAR NA PÁGINA DE ZORV GAMES.",
          "ВЫ ПОКИДАЕТЕ ИГРУ, ЧТОБЫ ВОЙТИ НА СТРАНИЦУ ZORV GAMES."}},
        {"LeaveToAnotherGame",
         [](int l) { return T::LeaveToAnotherGame(l); },
         {"YOU ARE LEAVING THE GAME TO ENTER THE PAGE OF ANOTHER GAME.",
          "BAŞKA BIR OYUNUN SAYFASINA GIRMEK IÇIN OYUNDAN AYRILIYORSUNUZ.",
          "SIE VERLASSEN DAS SPIEL, UM AUF DIE SEITE EINES ANDEREN SPIELS ZU GELANGEN",
          "VOUS QUITTEZ LE JEU POUR ENTRER DANS LA PAGE D'UN AUTRE JEU.",
          "USTED ESTÁ DEJANDO EL JUEGO PARA ENTRAR EN LA PÁGINA DE OTRO JUEGO.",
          "VOCÊ ESTÁ DEIXANDO O JOGO PARA ENTRAR NA PÁGINA DE OUTRO JOGO.",
          "VOCÊ ESTÁ SAINDO DO JOGO PARA ENTRAR NA PÁGINA DE APP DO ZORV GAMES.",
          "ВЫ ПОКИДАЕТЕ ИГРУ, ЧТОБЫ ВОЙТИ НА СТРАНИЦУ ДРУГОЙ ИГРЫ."}},
        {"ThankYouForPlayingVantorDash",
         [](int l) { return T::ThankYouForPlayingVantorDash(l); },
         {"THANK YOU FOR PLAYING VANTOR DASH.", "\"VANTOR DASH\" OYNADIĞINIZ İÇİN TEŞEKKÜR EDERİZ.",
          "DANKE FÜRS SPIELEN VIN \"VANTOR DASH\".", "MERCI D'AVOIR JOUER LES \"VANTOR DASH\".",
          "GRACIAS POR JUGAR A \"VANTOR DASH\".", "OBRIGADO POR JOGAR \"VANTOR DASH\".",
          "OBRIGADO POR JOGAR \"VANTOR DASH\".", "БЛАГОДАРИМ ВАС ЗА ИГРУ \"VANTOR DASH\""}},
        {"EngineType turbo",
         [](int l) { return T::EngineType(l, true); },
         {"TURBO CHARGED", "TURBO ŞARJLI", "TURBO GELADEN", "TURBOCOMPRESSEUR", "TURBOCOMPRESOR",
          "TURBO", "TURBO", "С ТУРБОНАДДУВОМ"}},
        {"EngineType no turbo",
         [](int l) { return T::EngineType(l, false); },
         {"NON TURBO", "TURBOSUZ", "KEIN TURBO", "SANS TURBO", "NO TURBOCOMPRESOR", "SEM TURBO",
          "SEM TURBO", "НЕ ТУРБО"}},
    };
    for (const auto& row : table) {
        for (int language = 0; language < T::LanguageCount; ++language) {
            // The language doubles as the array index, which is unsigned, hence the cast.
            EXPECT_EQ(row.text(language), row.texts[static_cast<std::size_t>(language)])
                << row.name << " in language " << language;
        }
    }
}

// Composed messages: each language has its own pieces and its own order (Turkish puts the time
// or the name first, German the count), and the spacing is part of the text.
TEST(LocalizedTextsTest, ComposedMessagesJoinTheirPiecesInEachLanguagesOrder) {
    // The sample arguments keep each piece visible. DriveDistanceInTime gets "2.5", " MIL" and
    // "90": the unit brings its own leading space, so the text adds none, and Turkish turns the
    // order round to "90 SANİYEDE 2.5 MIL SÜR". Spacing belongs to the pieces of each language, so
    // V engines read "V 12" in English but "V12" in Spanish. The player name mixes small and
    // accented letters to show that it is capitalised on its way in.
    const std::vector<Translated> table = {
        {"FinishLevelBonus",
         [](int l) { return T::FinishLevelBonus(l, 15); },
         {"-FINISH 15 SEC. EARLY", "-15 SN. ERKEN BİTİR", "-BEENDE 15SEK. ZU FRÜH",
          "-TERMIER 15SEC. AVANT", "-TERMINA 15 SEG. ANTES ", "-FINALIZAR 15 SEG. CEDO",
          "-FINALIZAR 15 SEG. CEDO", "-ЗАВЕРШИТЕ НА 15 СЕК РАНЬШЕ"}},
        {"DriveDistanceInTime",
         [](int l) { return T::DriveDistanceInTime(l, "2.5", " MIL", "90"); },
         {"DRIVE 2.5 MIL IN 90 SEC.", "90 SANİYEDE 2.5 MIL SÜR", "FAHRT 2.5 MIL IN 90 SEK.",
          "CONDUIRE 2.5 MIL EN 90 SEC.", "CONDUCE 2.5 MIL EN 90 SEG.",
          "CONDUZIR 2.5 MIL EM 90 SEG.", "CONDUZIR 2.5 MIL EM 90 SEG.",
          "ПРОЙДИТЕ 2.5 MIL ЗА 90 СЕК."}},
        {"OvertakeVehiclesInTime",
         [](int l) { return T::OvertakeVehiclesInTime(l, "20", "90"); },
         {"OVERTAKE 20 VEHICLES IN 90 SEC.", "90 SANİYEDE 20 ARACI SOLLA",
          "20 FAHRZEUGE IN 90 SEK. ÜBERHOLT", "RATTRAPER 20 VÉHICULES EN 90 SEC.",
          "ADELANTAR 20 VEHÍCULOS EN 90 SEG.", "ULTRAPASSE 20 VEÍCULOS EM 90 SEG.",
          "ULTRAPASSE 20 VEÍCULOS EM 90 SEG.", "ОБГОНИТЕ 20 АВТО ЗА 90 СЕК."}},
        {"MakePointsInTime",
         [](int l) { return T::MakePointsInTime(l, "20", "90"); },
         {"MAKE 20 POINTS IN 90 SEC.", "90 SANİYEDE 20 PUAN YAP", "MACHE 20 PUNKTE IN 90 SEK.",
          "FAITES 20 POINTS EN 90 SEC.", "HAGA 20 PUNTOS EN 90  SEG.", "FAÇA 20 PONTOS EM 90 SEG.",
          "FAÇA 20 PONTOS EM 90 SEG.", "СДЕЛАЙТЕ 20 БАЛЛОВ В 90 CEK."}},
        {"GetVehiclePerformanceNotEnough",
         [](int l) { return T::GetVehiclePerformanceNotEnough(l, 250); },
         {"THIS LEVEL NEEDS [ff0000]250[-] PERFORMANCE RATING. IT IS IMPOSSIBLE TO PASS THIS "
          "LEVEL WITH YOUR CAR.\n\n DO YOU WANT TO UPGRADE YOUR CAR?",
          "BU BÖLÜM İÇİN  [ff0000]250[-] PERFORMANS PUANI GEREKLİ. ŞU ANKİ ARABANIZLA BU BÖLÜMÜ "
          "GEÇMEK İMKANSIZ.\n\n ARACINIZI YÜKSELTMEK İSTER MİSİNİZ?",
          "DIESE EBENE BENÖTIGT [ff0000]250[-] LEISTUNGS-BEWERTUNGEN. ES IST NICHT MÖGLICH MIT "
          "DEINEM AUTO DIESE EBENE ZU SCHAFFEN.\n\n MÖCHTEST DU DEIN AUTO UPGRADEN?",
          "CE NIVEAU REQUIERT [ff0000]250[-] D'ÉVALUATION DE LA PERFORMANCE. IL EST IMPOSSIBLE DE "
          "PASSER CE NIVEAU AVEC VOTRE VOITURE.\n\n VOULEZ-VOUS AMÉLIORER VOTRE VOITURE?",
          "ESTE NIVEL REQUIERE CALIFICACIÓN DE RENDIMIENTO [ff0000]250[-]ES IMPOSIBLE PASAR ESTE "
          "NIVEL CON TU COCHE.\n\n ¿QUIERES MEJORAR TU COCHE?",
          "ESSE NÍVEL PRECISA [ff0000]250[-] DA CLASSIFICAÇÃO DE DESEMPENHO. É IMPOSSÍVEL PASSAR "
          "ESSE NÍVEL COM SEU CARRO.\n\nVOCÊ QUER ATUALIZAR SEU CARRO?",
          "ESSE NÍVEL PRECISA [ff0000]250[-] DA CLASSIFICAÇÃO DE DESEMPENHO. É IMPOSSÍVEL PASSAR "
          "ESSE NÍVEL COM SEU CARRO.\n\nVOCÊ QUER ATUALIZAR SEU CARRO?",
          "ДАННЫЙ УРОВЕНЬ ТРЕБУЕТ УЛУЧШЕНИЯ РЕЙТИНГ П.ВОДИТЕЛЬНОСТИ [ff0000]250[-] УРОВНЯ. ПРОЙТИ "
          "НАЭТОТ УРОВЕНЬ НА ВАШЕЙ МАШИНЕ НЕВОЗМОЖЕН.\n\nВЫ ХОТИТЕ ОБНОВИТЬ СВОЙ АВТОМОБИЛЬ?"}},
        {"EngineCylinder inline",
         [](int l) { return T::EngineCylinder(l, 4, 0); },
         {"INLINE 4 CYLINDER", "SIRALI 4 SİLİNDİR", "INLINE 4 ZYLINDER", "MOTEUR À 4 CYL. EN LIGNE",
          "4 CILINDROS EN LÍNEA", "4 CILINDROS EM LINHA", "4 CILINDROS EM LINHA",
          "ПРЯМОЙ 4 ЦИЛИНДРА"}},
        {"EngineCylinder V",
         [](int l) { return T::EngineCylinder(l, 12, 1); },
         {"V 12 CYLINDER", "V 12 SİLİNDİR", "V 12 ZYLINDER", "MOTEUR À 12 CYL. EN V",
          "CILINDRO V12", "CILINDROS EM V12", "CILINDROS EM V12", "V- ДВИГАТЕЛЬ12 ЦИЛИНДР"}},
        {"EngineCylinder boxer",
         [](int l) { return T::EngineCylinder(l, 6, 2); },
         {"BOXER 6 CYLINDER", "BOKSÖR 6 SİLİNDİR", "BOXER 6 ZYLINDER", "MOTEUR BOXER À 6 CYL.",
          "BOXER 6 CILINDROS", "BOXER 6 CILINDROS", "BOXER 6 CILINDROS", "BOXER ДВИГ. 6 ЦИЛИНДР"}},
        {"GearCount",
         [](int l) { return T::GearCount(l, 7); },
         {"7 - SPEED", "7 - KADEME", "7 - GANG", "7 - VITESSE", "7 - VELOCIDAD", "7 - VELOCIDADE",
          "7 - VELOCIDADE", "7 - СТУПЕНЧАТЫЙ"}},
        {"YouHaveBeenInvited",
         [](int l) { return T::YouHaveBeenInvited(l, "Ayşe Nur"); },
         {"YOU HAVE BEEN INVITED TO RACE WITH USER AYŞE NUR",
          "AYŞE NUR KULLANICISI TARAFINDAN YARIŞA DAVET EDİLDİNİZ",
          "SIE WERDEN DAZU EINGELADEN MIT DEM BENUTZER AYŞE NUR EIN RENNEN ZU MACHEN",
          "VOUS AVEZ ÉTÉ INVITÉ À FAIRE LA COURSE AVEC L'UTILISATEUR AYŞE NUR",
          "TE HAN INVITADO A COMPETIR CON EL USUARIO AYŞE NUR",
          "VOCÊ FOI CONVIDADO PARA COMPETIR COM O USUÁRIO AYŞE NUR",
          "VOCÊ FOI CONVIDADO PARA COMPETIR COM O USUÁRIO AYŞE NUR",
          "ВЫ ПРИГЛАШЕНЫ НА ГОНКУ С ПОЛЬЗОВАТЕЛЕМ AYŞE NUR"}},
        {"PleaseWaitForConnection",
         [](int l) { return T::PleaseWaitForConnection(l, "Ayşe Nur"); },
         {"PLEASE WAIT FOR CONNECTION WITH USER AYŞE NUR",
          "LÜTFEN AYŞE NUR KULLANICISI İLE BAĞLANTI KURULMASINI BEKLEYİN",
          "BITTE AUF DIE VERBINDUNG ZUM NUTZER AYŞE NUR WARTEN",
          "VEUILLEZ ATTENDRE LA CONNEXION AVEC L'UTILISATEUR AYŞE NUR",
          "ESPERA PARA CONECTARTE CON EL USUARIO AYŞE NUR",
          "ESPERE A CONEXÃO COM O  USUÁRIO AYŞE NUR", "ESPERE A CONEXÃO COM O  USUÁRIO AYŞE NUR",
          "ПОЖАЛУЙСТА ДОЖДИТЕСЬ СОЕДИНЕНИЯ С ПОЛЬЗОВАТЕЛЕМ AYŞE NUR"}},
        {"WhatIsNew",
         [](int l) { return T::WhatIsNew(l, "1.15"); },
         {"WHAT IS NEW IN v1.15 ?", "v1.15 NELER YENİ ?", "WAS IST NEU IN v1.15 ?",
          "QUOI DE NEUF DANS v1.15 ?", "¿QUÉ NOVEDADES HAY EN v1.15 ?", "O QUE É NOVO NA v1.15 ?",
          "O QUE É NOVO NA v1.15 ?", "ЧТО НОВОВО В v1.15 ?"}},
    };
    // The names in these rows come out as expected under the pinned en-US culture. Another culture
    // could change their capitals.
    for (const auto& row : table) {
        for (int language = 0; language < T::LanguageCount; ++language) {
            EXPECT_EQ(row.text(language), row.texts[static_cast<std::size_t>(language)])
                << row.name << " in language " << language;
        }
    }
}

// Covers zero, a negative number and one with seven digits, which must come out without any
// grouping marks.
TEST(LocalizedTextsTest, NumbersAreWrittenInPlainDecimalDigits) {
    EXPECT_EQ(T::FinishLevelBonus(0, 0), "-FINISH 0 SEC. EARLY");
    // The leading hyphen belongs to the message and the second one is the number's sign.
    EXPECT_EQ(T::FinishLevelBonus(2, -5), "-BEENDE -5SEK. ZU FRÜH");
    EXPECT_EQ(T::GearCount(0, 1234567), "1234567 - SPEED");
    // The first 30 characters are the 17 of "THIS LEVEL NEEDS " with its space, 8 for the opening
    // tag, 2 digits and 3 for the closing tag. A rating of three digits would need 31.
    EXPECT_EQ(T::GetVehiclePerformanceNotEnough(0, 90).substr(0, 30),
              "THIS LEVEL NEEDS [ff0000]90[-]");
}

// The layouts are 0 for inline, 1 for V and 2 for boxer. The values -1 and 3 lie just outside. An
// unknown layout empties the whole message, cylinder count included, in every language.
TEST(LocalizedTextsTest, AnEngineLayoutOutsideTheThreeKindsGivesTheEmptyText) {
    for (int language = 0; language < T::LanguageCount; ++language) {
        for (int type : {-1, 3, INT_MAX}) {
            EXPECT_EQ(T::EngineCylinder(language, 6, type), "")
                << "type " << type << " in language " << language;
        }
    }
}

// A player name from outside comes out in capitals and can never open or close a colour run.
TEST(LocalizedTextsTest, PlayerNamesAreCapitalisedAndCannotFormMarkup) {
    // A name as the player wrote it, and the form in which it must appear inside a message.
    struct Case {
        std::string_view user;
        std::string_view shown;
    };
    // Each opening bracket is doubled and the closing ones are left alone: "[ff0000]red[-]"
    // becomes "[[FF0000]RED[[-]", and two brackets become four. An empty name leaves the words
    // around it untouched, so the German message then has two spaces before "WARTEN".
    const Case cases[] = {
        {"mIxEd Case_42", "MIXED CASE_42"},
        {"çağrı öztürk", "ÇAĞRI ÖZTÜRK"},
        {"Сергей", "СЕРГЕЙ"},
        {"[ff0000]red[-]", "[[FF0000]RED[[-]"},
        {"[[x", "[[[[X"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The name ends this message, while in the German one below it stands in the middle, so
        // text on both sides of it is checked.
        EXPECT_EQ(T::YouHaveBeenInvited(0, c.user),
                  "YOU HAVE BEEN INVITED TO RACE WITH USER " + std::string(c.shown))
            << c.user;
        EXPECT_EQ(T::PleaseWaitForConnection(2, c.user),
                  "BITTE AUF DIE VERBINDUNG ZUM NUTZER " + std::string(c.shown) + " WARTEN")
            << c.user;
    }
}

// The capitals are the device culture's: a Turkish device keeps the dot on the capital i,
// whatever language the game itself is set to.
TEST(LocalizedTextsTest, PlayerNamesFollowTheDeviceCulturesCapitals) {
    // A display culture and the capitals it must give to the one sample name.
    struct Case {
        const char* culture;
        std::string_view shown;
    };
    const Case cases[] = {
        {"tr-TR", "AYŞE İLKİ IŞIK"}, {"az-AZ", "AYŞE İLKİ IŞIK"}, {"en-US", "AYŞE ILKI IŞIK"},
        {"de-DE", "AYŞE ILKI IŞIK"}, {"", "AYŞE ILKI IŞIK"},
    };
    for (const auto& c : cases) {
        // This changes the culture for the whole process, not just for this test.
        vd::DisplayCulture::Set(c.culture);
        // An English message here and a Turkish one below. Under tr-TR the English message still
        // shows "İLKİ", and under en-US the Turkish one shows "ILKI" next to its own "İLE", which
        // proves that the game's language plays no part in the name.
        EXPECT_EQ(T::YouHaveBeenInvited(0, "Ayşe ilki ışık"),
                  "YOU HAVE BEEN INVITED TO RACE WITH USER " + std::string(c.shown))
            << c.culture;
        EXPECT_EQ(
            T::PleaseWaitForConnection(1, "Ayşe ilki ışık"),
            "LÜTFEN " + std::string(c.shown) + " KULLANICISI İLE BAĞLANTI KURULMASINI BEKLEYİN")
            << c.culture;
    }
    // Puts back the culture that PinnedCulture set at the start. Reset would drop the pin instead,
    // and later tests with player names would then depend on the machine. The checks above are
    // EXPECTs, so a failed one does not skip this line.
    vd::DisplayCulture::Set("en-US");
}

}  // namespace
