/*
 * Turns a language number, and for some messages a few values, into a finished string. Fixed
 * messages are rows of views on string literals, one column a language, and Pick copies the wanted
 * one. Messages with values inside are joined from pieces, by a switch or from small tables,
 * because word order changes with the language. A number outside the known languages gives an
 * empty string throughout, so a caller sees blank text and not an error. Player names pass through
 * UserText before they are joined in.
 */
#include "localization/LocalizedTexts.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "core/text/DisplayCulture.h"
#include "engine/ui/widgets/Markup.h"
#include "localization/TextCase.h"
#include "localization/TextColorTags.h"

namespace vd::LocalizedTexts {

namespace {

using Texts = std::array<std::string_view, LanguageCount>;

// Both Portuguese columns share one text in every message but one, so most rows are written
// with seven texts.
constexpr Texts Row(std::string_view en, std::string_view tr, std::string_view de,
                    std::string_view fr, std::string_view es, std::string_view pt,
                    std::string_view ru) {
    // The Portuguese text fills indexes 5 and 6, which moves Russian to index 7. The order here
    // must match the language numbers, since Pick uses the number directly as the index.
    return {en, tr, de, fr, es, pt, pt, ru};
}

// Guards each direct index into a row. It has to run on the signed number: once cast to size_t, -1
// would turn into a huge index.
bool IsKnown(int language) {
    return language >= 0 && language < LanguageCount;
}

// Copies the text, so the caller owns its string and may change it without touching the table. No
// row holds an empty text, so an empty result means the language was out of range.
std::string Pick(const Texts& texts, int language) {
    if (!IsKnown(language)) return {};
    return std::string(texts[static_cast<std::size_t>(language)]);
}

// Adds up the sizes first so that the result is allocated once: "-FINISH " (8), "5" (1) and " SEC.
// EARLY" (11) reserve 20. Sizes are in bytes, not letters. The pieces are views, so what they
// point to must live until this returns; it puts nothing between them, and each gap has to be
// inside a piece.
std::string Join(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (auto piece : pieces) size += piece.size();
    std::string out;
    out.reserve(size);
    for (auto piece : pieces) out += piece;
    return out;
}

// A player name from the game service or a peer: capitals by the device's culture, and never
// able to form a colour tag.
std::string UserText(std::string_view user) {
    // The stored messages are in capitals, so the name is raised to match them. Escaping comes
    // last, so that what it produces goes into the message unchanged. The capitals follow the
    // device's culture and not the language of the message, which is why no language is passed in.
    return engine::ui::EscapeMarkup(ToUpperText(user, DisplayCulture::Current().name));
}

// The title as the translated thank-you lines quote it.
constexpr std::string_view kQuotedTitle = "\"VANTOR DASH\"";

// Fixed texts, one row a message: English, Turkish, German, French, Spanish, Portuguese, Russian.
constexpr Texts kUpdateNeeded =
    Row("UPDATE NEEDED !", "GÜNCELLEME GEREKLİ !", "AKTUALISIERUNG ERFORDERLICH !",
        "MISE À JOUR REQUISE !", "¡ACTUALIZACIÓN NECESARIA !", "ATUALIZAÇÃO NECESSÁRIA !",
        "ТРЕБУЕТСЯ ОБНОВЛЕНИЕ !");
// The action, as on a button: the Turkish and Russian texts are verbs. kUpgrading holds the noun.
constexpr Texts kUpgrade =
    Row("UPGRADE", "YÜKSELT", "AKTUALISIERUNG", "AMÉLIORER", "AMPLIACIÓN", "ATUALIZAR", "ОБНОВИТЬ");
// The command to cancel. The state that follows from it is kCancelled, and most languages need a
// different word for each, such as German "STORNIEREN" and "ABGEBROCHEN".
constexpr Texts kCancel =
    Row("CANCEL", "İPTAL", "STORNIEREN", "ANNULER", "CANCELAR", "CANCELAR", "ОТМЕНА");
// The dash at the front belongs to the text in every language. The texts built by FinishLevelBonus
// begin with the same dash, so the two look alike when shown together.
constexpr Texts kFinishLevel =
    Row("-FINISH LEVEL", "-BÖLÜMÜ BİTİR", "-BEENDE DIE EBENE", "-TERMINER LE NIVEAU",
        "-TERMINA EL NIVEL", "-FINALIZAR O NÍVEL", "-ЗАВЕРШИТЕ УРОВЕНЬ");
constexpr Texts kReachCheckpointsInTime =
    Row("REACH CHECKPOINTS IN TIME", "KONTROL NOKTALARINA ZAMANINDA ULAŞ",
        "ERREICHE DIE KONTROLLPUNKTE RECHTZEITIG", "ATTEIGNEZ LES POINTS DE CONTRÔLE À TEMPS",
        "ALCANZA LOS PUNTOS DE CONTROL A TIEMPO", "ALCANCE OS PONTOS DE CONTROLE A TEMPO",
        "ДОСТИГНИТЕ КОНТРОЛЬНЫХ ТОЧЕК ВОВРЕМЯ");
constexpr Texts kAcceleration = Row("ACCELERATION", "HIZLANMA", "BESCHLEUNIGUNG", "ACCÉLÉRATION",
                                    "ACELERACIÓN", "ACELERAÇÃO", "УСКОРЕНИЕ");
constexpr Texts kBraking =
    Row("BRAKING", "FRENLEME", "BREMSEN", "FREINAGE", "FRENADO", "FRENAGEM", "ТОРМОЖЕНИЕ");
// Differs from kUpgrade only in Turkish ("YÜKSELTME" for "YÜKSELT") and Russian ("ОБНОВЛЕНИЕ" for
// "ОБНОВИТЬ"). Using the wrong one of the two goes unnoticed in the other languages.
constexpr Texts kUpgrading = Row("UPGRADE", "YÜKSELTME", "AKTUALISIERUNG", "AMÉLIORER",
                                 "AMPLIACIÓN", "ATUALIZAR", "ОБНОВЛЕНИЕ");
constexpr Texts kCar = Row("CAR", "ARABA", "AUTO", "VOITURE", "COCHE", "CARRO", "АВТОМОБИЛЬ");
constexpr Texts kProperty = Row("PROPERTY", "ÖZELLİK", "EIGENSCHAFT", "PROPRIÉTÉ", "PROPIEDAD",
                                "PROPRIEDADE", "ХАРАКТЕРИСТИКА");
constexpr Texts kGold = Row("GOLD", "ALTIN", "GOLD", "OR", "ORO", "OURO", "ЗОЛОТО");
constexpr Texts kNotEnoughCash =
    Row("NOT ENOUGH CASH", "YETERSİZ NAKİT", "NICHT GENUG GELD", "PAS ASSEZ D'ARGENT",
        "NO HAY SUFICIENTE DINERO", "DINHEIRO INSUFICIENTE", "НЕДОСТАТОЧНО ДЕНЕГ");
constexpr Texts kNotEnoughGold =
    Row("NOT ENOUGH GOLD", "YETERSİZ ALTIN", "NICHT GENUG GOLD", "PAS ASSEZ D'OR",
        "NO HAY SUFICIENTE ORO", "OURO INSUFICIENTE", "НЕДОСТАТОЧНО ЗОЛОТА");
constexpr Texts kLevel = Row("LEVEL", "BÖLÜM", "EBENE", "NIVEAU", "NIVEL", "NÍVEL", "УРОВЕНЬ");
constexpr Texts kOk = Row("OK", "TAMAM", "OK", "OK", "OK", "OK", "OK");
constexpr Texts kNo = Row("NO", "HAYIR", "NEIN", "NON", "NO", "NÃO", "НЕТ");
constexpr Texts kYes = Row("YES", "EVET", "JA", "OUI", "SÍ", "SIM", "ДА");
// Says that something is finished. The Russian "ГОТОВО" is close to the "ГОТОВ" of kReady, but
// that one describes a person who is ready, so the rows cannot stand in for each other.
constexpr Texts kDone =
    Row("DONE", "TAMAMLANDI", "FERTIG", "TERMINÉ", "HECHO", "CONCLUÍDO", "ГОТОВО");
constexpr Texts kComeTomarrowDailyBonus =
    Row("COME TOMORROW AGAIN AND GET YOUR REWARD !", "YARIN TEKRAR GEL VE ÖDÜLÜNÜ AL !",
        "KOMM MORGEN WIEDER UND HOL DIR DEINE BELOHNUNG !",
        "REVENEZ DEMAIN ET OBTENEZ VOTRE RÉCOMPENSE !", "¡VUELVE MAÑANA Y CONSIGUE TU RECOMPENSA !",
        "VOLTE AMANHÃ E PEGUE SUA RECOMPENSA !", "ПРИХОДИТЕ ЗАВТРА СНОВА И ПОЛУЧИТЕ НАГРАДУ !");
constexpr Texts kManualTransmission =
    Row("MANUAL TRANSMISSION", "MANUEL VİTES", "SCHALTGETRIEBE", "BOÎTE MANUELLE",
        "TRANSMISIÓN MANUAL", "TRANSMISSÃO MANUAL", "МЕХАНИЧЕСКАЯ КОРОБКА");
constexpr Texts kSunset = Row("SUNSET", "GÜN BATIMI", "SONNENUNTERGANG", "COUCHER DE SOLEIL",
                              "ATARDECER", "PÔR DO SOL", "ЗАКАТ");
constexpr Texts kNight = Row("NIGHT", "GECE", "NACHT", "NUIT", "NOCHE", "NOITE", "НОЧЬ");
constexpr Texts kTimeIsUp = Row("TIME IS UP!", "SÜRE DOLDU!", "DIE ZEIT IST UM!", "TEMPS ÉCOULÉ!",
                                "¡SE ACABÓ EL TIEMPO!", "O TEMPO ACABOU!", "ВРЕМЯ ВЫШЛО!");
// The languages do not agree on the form: Turkish, Spanish and Portuguese tell the player that he
// crashed, while German, French and Russian just name the accident.
constexpr Texts kCrahsed = Row("CRASHED !", "KAZA YAPTIN !", "UNFALL !", "ACCIDENT !",
                               "¡CHOCASTE !", "VOCÊ BATEU !", "АВАРИЯ !");
constexpr Texts kCompleted = Row("COMPLETED !", "TAMAMLANDI !", "ABGESCHLOSSEN !", "TERMINÉ !",
                                 "¡COMPLETADO !", "COMPLETADO !", "ЗАВЕРШЕНО !");
// Each text is broken into two lines by hand at a place that suits the language. German breaks at
// the hyphen of its compound word, so that hyphen must go if the break is ever removed.
constexpr Texts kPerformanceRatingRequierd =
    Row("PERFORMANCE\nRATING REQUIRED", "PERFORMANS\nPUANI GEREKLİ",
        "LEISTUNGS-\nBEWERTUNG ERFORDERLICH", "ÉVALUATION DE LA\nPERFORMANCE REQUISE",
        "CALIFICACIÓN DE\nRENDIMIENTO REQUERIDA", "CLASSIFICAÇÃO DE\nDESEMPENHO NECESSÁRIA",
        "ТРЕБУЕТСЯ РЕЙТИНГ\nПРОИЗВОДИТЕЛЬНОСТИ");
constexpr Texts kHighScore = Row("HIGH SCORE", "EN YÜKSEK SKOR", "HIGHSCORE", "MEILLEUR SCORE",
                                 "PUNTUACIÓN MÁXIMA", "RECORDE", "РЕКОРД");
// Names the button to press. In each language but Russian, that is the very word stored in
// kCalibrate, so a change to one row has to be made in the other; Russian uses the noun here.
constexpr Texts kCalibrationText = Row("ALIGN DEVICE AND PRESS CALIBRATE BUTTON",
                                       "CİHAZI HİZALAYIN VE KALİBRE ET DÜĞMESİNE BASIN",
                                       "RICHTE DAS GERÄT AUS UND DRÜCKE DIE KALIBRIEREN-TASTE",
                                       "ALIGNEZ L'APPAREIL ET APPUYEZ SUR LE BOUTON CALIBRER",
                                       "ALINEA EL DISPOSITIVO Y PULSA EL BOTÓN CALIBRAR",
                                       "ALINHE O DISPOSITIVO E PRESSIONE O BOTÃO CALIBRAR",
                                       "ВЫРОВНЯЙТЕ УСТРОЙСТВО И НАЖМИТЕ КНОПКУ КАЛИБРОВКИ");
constexpr Texts kCalibrationDone =
    Row("CALIBRATION IS DONE...", "KALİBRASYON TAMAMLANDI...", "KALIBRIERUNG ABGESCHLOSSEN...",
        "CALIBRAGE TERMINÉ...", "CALIBRACIÓN COMPLETADA...", "CALIBRAÇÃO CONCLUÍDA...",
        "КАЛИБРОВКА ЗАВЕРШЕНА...");
constexpr Texts kResetDone =
    Row("RESETTING IS DONE...", "SIFIRLAMA TAMAMLANDI...", "ZURÜCKSETZEN ABGESCHLOSSEN...",
        "RÉINITIALISATION TERMINÉE...", "RESTABLECIMIENTO COMPLETADO...",
        "REDEFINIÇÃO CONCLUÍDA...", "СБРОС ЗАВЕРШЁН...");
constexpr Texts kReset =
    Row("RESET", "SIFIRLA", "ZURÜCKSETZEN", "RÉINITIALISER", "RESTABLECER", "REDEFINIR", "СБРОС");
// The command, used for the button. kCalibration is the noun for the procedure, and English,
// Turkish, German, French, Spanish, Portuguese and Russian all tell the two apart.
constexpr Texts kCalibrate = Row("CALIBRATE", "KALİBRE ET", "KALIBRIEREN", "CALIBRER", "CALIBRAR",
                                 "CALIBRAR", "КАЛИБРОВАТЬ");
constexpr Texts kCalibration = Row("CALIBRATION", "KALİBRASYON", "KALIBRIERUNG", "CALIBRAGE",
                                   "CALIBRACIÓN", "CALIBRAÇÃO", "КАЛИБРОВКА");
constexpr Texts kSignIn =
    Row("SIGN IN", "GİRİŞ YAP", "ANMELDEN", "SE CONNECTER", "INICIAR SESIÓN", "ENTRAR", "ВОЙТИ");
constexpr Texts kSignOut =
    Row("SIGN OUT", "ÇIKIŞ YAP", "ABMELDEN", "SE DÉCONNECTER", "CERRAR SESIÓN", "SAIR", "ВЫЙТИ");
constexpr Texts kGuest =
    Row("GUEST", "MİSAFİR", "GAST", "INVITÉ", "INVITADO", "CONVIDADO", "ГОСТЬ");
// Each language has exactly one line break, placed so that neither line gets much longer than the
// other.
constexpr Texts kWaitingOpponent =
    Row("WAITING OPPONENT\nTO ACCEPT", "RAKİBİN KABUL\nETMESİ BEKLENİYOR",
        "WARTEN AUF DIE\nZUSAGE DES GEGNERS", "EN ATTENTE DE\nL'ACCEPTATION DE L'ADVERSAIRE",
        "ESPERANDO QUE EL\nOPONENTE ACEPTE", "AGUARDANDO O\nADVERSÁRIO ACEITAR",
        "ОЖИДАНИЕ СОГЛАСИЯ\nОППОНЕНТА");
// Turkish is short enough for one line; the other texts take two. A layout that counts on the
// second line would sit differently in Turkish.
constexpr Texts kSearchingOpponent =
    Row("SEARCHING OPPONENTS\nTO RACE WITH", "RAKİP ARANIYOR", "GEGNER ZUM RENNEN\n WERDEN GESUCHT",
        "RECHERCHE DES OPPOSANTS\nPOUR LA COURSE", "BÚSQUEDA DE OPONENTES\nPARA COMPETIR",
        "PROCURA ADVERSÁRIOS\nPARA UMA CORRIDA", "ПОИСК ОППОНЕНТОВ\nДЛЯ ГОНКИ");
// English, Turkish, German and Russian have a line break, while French, Spanish and Portuguese run
// on in one line. The Spanish text is a full sentence and the longest single line, so it decides
// the width needed.
constexpr Texts kFailedTryAgain = Row("FAILED\nTRY AGAIN", "BAŞARISIZ\nTEKRAR DENEYİN",
                                      "GESCHEITERT\n PROBIEREN SIE ES NOCH EINMAL",
                                      "ÉCHEC RÉESSAYER", "LA OPERACIÓN FALLÓ. VUELVE A INTENTARLO.",
                                      "FALHOU TENTE NOVAMENTE", "НЕУДАЧНО,\nПОПРОБУЙТЕ СНОВА");
// The second line tells the player that nothing was paid. The message is therefore true only where
// the reward was held back together with the failed save.
constexpr Texts kResultsNotSaved =
    Row("RESULTS COULD NOT BE SAVED\nNOTHING WAS PAID", "SONUÇLAR KAYDEDİLEMEDİ\nHİÇBİR ÖDEME YAPILMADI",
        "ERGEBNISSE KONNTEN NICHT GESPEICHERT WERDEN\nES WURDE NICHTS AUSGEZAHLT",
        "LES RÉSULTATS N'ONT PAS PU ÊTRE ENREGISTRÉS\nRIEN N'A ÉTÉ PAYÉ",
        "NO SE PUDIERON GUARDAR LOS RESULTADOS\nNO SE HA PAGADO NADA",
        "NÃO FOI POSSÍVEL SALVAR OS RESULTADOS\nNADA FOI PAGO",
        "НЕ УДАЛОСЬ СОХРАНИТЬ РЕЗУЛЬТАТЫ\nНИЧЕГО НЕ ВЫПЛАЧЕНО");
// The short statement with no reason in it. The two rows after this one each explain one reason in
// full.
constexpr Texts kCannotSave = Row("CANNOT SAVE", "KAYDEDİLEMİYOR", "SPEICHERN NICHT MÖGLICH", "IMPOSSIBLE D'ENREGISTRER",
                                  "NO SE PUEDE GUARDAR", "NÃO É POSSÍVEL SALVAR", "СОХРАНЕНИЕ НЕВОЗМОЖНО");
// Names the cause on the first line and the effect on the second. The effect promises that earlier
// progress is kept, so the text fits only a failed save that left the previous one intact. It also
// says that saving will work again once there is space.
constexpr Texts kNoSpaceToSave =
    Row("THERE IS NO SPACE LEFT ON THE DISK.\nYOUR SAVED PROGRESS IS KEPT, BUT NEW PROGRESS CANNOT BE SAVED UNTIL THERE IS SPACE.",
        "DİSKTE YER KALMADI.\nKAYITLI İLERLEMENİZ KORUNUYOR, ANCAK YER AÇILANA KADAR YENİ İLERLEME KAYDEDİLEMEZ.",
        "AUF DEM DATENTRÄGER IST KEIN PLATZ MEHR.\nDEIN GESPEICHERTER FORTSCHRITT BLEIBT ERHALTEN, NEUER FORTSCHRITT KANN ERST WIEDER GESPEICHERT WERDEN, WENN PLATZ FREI IST.",
        "IL N'Y A PLUS D'ESPACE SUR LE DISQUE.\nTA PROGRESSION ENREGISTRÉE EST CONSERVÉE, MAIS LA NOUVELLE NE PEUT PAS ÊTRE ENREGISTRÉE TANT QU'IL N'Y A PAS DE PLACE.",
        "NO QUEDA ESPACIO EN EL DISCO.\nTU PROGRESO GUARDADO SE CONSERVA, PERO EL NUEVO NO SE PUEDE GUARDAR HASTA QUE HAYA ESPACIO.",
        "NÃO HÁ MAIS ESPAÇO NO DISCO.\nSEU PROGRESSO SALVO ESTÁ MANTIDO, MAS O NOVO PROGRESSO NÃO PODE SER SALVO ATÉ HAVER ESPAÇO.",
        "НА ДИСКЕ НЕ ОСТАЛОСЬ МЕСТА.\nСОХРАНЁННЫЙ ПРОГРЕСС НЕ ПОТЕРЯН, НО НОВЫЙ НЕ МОЖЕТ БЫТЬ СОХРАНЁН, ПОКА НЕ ПОЯВИТСЯ МЕСТО.");
// Makes the same promise about earlier progress as kNoSpaceToSave, but names no condition under
// which saving resumes, because a folder that cannot be written does not recover by freeing space.
constexpr Texts kCannotWriteToSave =
    Row("THE GAME'S DATA FOLDER CANNOT BE WRITTEN.\nYOUR SAVED PROGRESS IS KEPT, BUT NEW PROGRESS CANNOT BE SAVED.",
        "OYUNUN VERİ KLASÖRÜNE YAZILAMIYOR.\nKAYITLI İLERLEMENİZ KORUNUYOR, ANCAK YENİ İLERLEME KAYDEDİLEMEZ.",
        "DER DATENORDNER DES SPIELS KANN NICHT BESCHRIEBEN WERDEN.\nDEIN GESPEICHERTER FORTSCHRITT BLEIBT ERHALTEN, NEUER FORTSCHRITT KANN NICHT GESPEICHERT WERDEN.",
        "LE DOSSIER DE DONNÉES DU JEU N'EST PAS ACCESSIBLE EN ÉCRITURE.\nTA PROGRESSION ENREGISTRÉE EST CONSERVÉE, MAIS LA NOUVELLE NE PEUT PAS ÊTRE ENREGISTRÉE.",
        "NO SE PUEDE ESCRIBIR EN LA CARPETA DE DATOS DEL JUEGO.\nTU PROGRESO GUARDADO SE CONSERVA, PERO EL NUEVO NO SE PUEDE GUARDAR.",
        "NÃO É POSSÍVEL GRAVAR NA PASTA DE DADOS DO JOGO.\nSEU PROGRESSO SALVO ESTÁ MANTIDO, MAS O NOVO PROGRESSO NÃO PODE SER SALVO.",
        "В ПАПКУ ДАННЫХ ИГРЫ НЕЛЬЗЯ ЗАПИСАТЬ.\nСОХРАНЁННЫЙ ПРОГРЕСС НЕ ПОТЕРЯН, НО НОВЫЙ НЕ МОЖЕТ БЫТЬ СОХРАНЁН.");
constexpr Texts kAccept =
    Row("ACCEPT", "KABUL ET", "ANNEHMEN", "ACCEPTER", "ACEPTAR", "ACEITAR", "ПРИНЯТЬ");
constexpr Texts kDecline =
    Row("DECLINE", "REDDET", "ABLEHNEN", "REFUSER", "RECHAZAR", "RECUSAR", "ОТКЛОНИТЬ");
constexpr Texts kInvitation =
    Row("INVITATION", "DAVET", "EINLADUNG", "INVITATION", "INVITACIÓN", "CONVITE", "ПРИГЛАШЕНИЕ");
constexpr Texts kMultiPlayerRace =
    Row("MULTIPLAYER RACE", "ÇOK OYUNCULU YARIŞ", "MEHRSPIELER-RENNEN", "COURSE MULTIJOUEUR",
        "CARRERA MULTIJUGADOR", "CORRIDA MULTIJOGADOR", "СЕТЕВАЯ ГОНКА");
constexpr Texts kInRace =
    Row("IN RACE", "YARIŞTA", "IM RENNEN", "EN COURSE", "EN CARRERA", "EM CORRIDA", "В ГОНКЕ");
constexpr Texts kRaceAgain =
    Row("RACE AGAIN", "TEKRAR YARIŞ", "NOCHMAL FAHREN", "REJOUER LA COURSE", "CORRER DE NUEVO",
        "CORRER DE NOVO", "ГОНКА ЕЩЁ РАЗ");
// Speaks about another player in the third person, as French "A QUITTÉ" and Portuguese "SAIU"
// show, so it does not suit a message to the player who left.
constexpr Texts kLeftRace =
    Row("LEFT RACE", "YARIŞTAN AYRILDI", "RENNEN VERLASSEN", "A QUITTÉ LA COURSE",
        "ABANDONÓ LA CARRERA", "SAIU DA CORRIDA", "ПОКИНУЛ ГОНКУ");
constexpr Texts kWinner =
    Row("WINNER", "KAZANAN", "GEWINNER", "GAGNANT", "GANADOR", "VENCEDOR", "ПОБЕДИТЕЛЬ");
constexpr Texts kLoser =
    Row("LOSER", "KAYBEDEN", "VERLIERER", "PERDANT", "PERDEDOR", "PERDEDOR", "ПРОИГРАВШИЙ");
// A state, where kCancel is the command. Spanish and Portuguese share the word "CANCELADO", so
// only the other languages show a mix-up between neighbouring columns.
constexpr Texts kCancelled =
    Row("CANCELLED", "İPTAL EDİLDİ", "ABGEBROCHEN", "ANNULÉ", "CANCELADO", "CANCELADO", "ОТМЕНЕНО");
// Addressed to the player himself. kWinner is the label that can stand beside any name.
constexpr Texts kYouWin = Row("YOU WIN", "KAZANDIN", "DU HAST GEWONNEN", "VOUS AVEZ GAGNÉ",
                              "HAS GANADO", "VOCÊ VENCEU", "ВЫ ПОБЕДИЛИ");
constexpr Texts kYouLost = Row("YOU LOST", "KAYBETTİN", "DU HAST VERLOREN", "VOUS AVEZ PERDU",
                               "HAS PERDIDO", "VOCÊ PERDEU", "ВЫ ПРОИГРАЛИ");
// Only English and Turkish break the line here. kRaceWon and kQuitPenalty break it in every
// language, so the three do not take the same height.
constexpr Texts kMissionCompleted =
    Row("MISSION\nCOMPLETED", "GÖREV\nTAMAMLANDI", "AUFTRAG ERLEDIGT", "MISSION ACCOMPLIE",
        "MISIÓN COMPLETADA", "MISSÃO COMPLETADA", "МИССИЯ ЗАВЕРШЕНА");
constexpr Texts kRaceWon =
    Row("RACE\nWON", "YARIŞ\nKAZANILDI", "RENNEN\nGEWONNEN", "COURSE\nGAGNÉE", "CARRERA\nGANADA",
        "CORRIDA\nVENCIDA", "ГОНКА\nВЫИГРАНА");
// Two lines in each language. As in kPerformanceRatingRequierd, the German hyphen is there for the
// line break inside a compound word.
constexpr Texts kQuitPenalty =
    Row("QUIT\nPENALTY", "AYRILMA\nCEZASI", "AUSSTIEGS-\nSTRAFE", "PÉNALITÉ\nD'ABANDON",
        "PENALIZACIÓN\nPOR ABANDONO", "PENALIDADE\nPOR DESISTÊNCIA", "ШТРАФ\nЗА ВЫХОД");
// A player's state, not the end of a task: the Russian word is in the masculine form that fits a
// person.
constexpr Texts kReady = Row("READY", "HAZIR", "BEREIT", "PRÊT", "LISTO", "PRONTO", "ГОТОВ");
constexpr Texts kWaiting = Row("WAITING...", "BEKLENİYOR...", "WARTEN...", "EN ATTENTE...",
                               "ESPERANDO...", "AGUARDANDO...", "ОЖИДАНИЕ...");
// The first word of the name is the side that is overwritten. Here the cloud copy is lost and the
// local one stays, so the text belongs before a save to the cloud.
constexpr Texts kCloudToLocal =
    Row("YOUR CLOUD DATA WILL BE OVERRIDDEN BY YOUR LOCAL DATA.",
        "BULUTTAKİ VERİLERİNİZ YEREL VERİLERİNİZLE DEĞİŞTİRİLECEK.",
        "DEINE CLOUD-DATEN WERDEN DURCH DEINE LOKALEN DATEN ERSETZT.",
        "VOS DONNÉES DU CLOUD SERONT REMPLACÉES PAR VOS DONNÉES LOCALES.",
        "TUS DATOS DE LA NUBE SERÁN REEMPLAZADOS POR TUS DATOS LOCALES.",
        "SEUS DADOS DA NUVEM SERÃO SUBSTITUÍDOS PELOS SEUS DADOS LOCAIS.",
        "ВАШИ ДАННЫЕ В ОБЛАКЕ БУДУТ ЗАМЕНЕНЫ ЛОКАЛЬНЫМИ ДАННЫМИ.");
// The opposite warning to kCloudToLocal: the local copy is lost. Swapping the two rows would tell
// the player that the wrong copy is the one at risk.
constexpr Texts kLocalToCloud =
    Row("YOUR LOCAL DATA WILL BE OVERRIDDEN BY YOUR CLOUD DATA.",
        "YEREL VERİLERİNİZ BULUTTAKİ VERİLERİNİZLE DEĞİŞTİRİLECEK.",
        "DEINE LOKALEN DATEN WERDEN DURCH DEINE CLOUD-DATEN ERSETZT.",
        "VOS DONNÉES LOCALES SERONT REMPLACÉES PAR VOS DONNÉES DU CLOUD.",
        "TUS DATOS LOCALES SERÁN REEMPLAZADOS POR TUS DATOS DE LA NUBE.",
        "SEUS DADOS LOCAIS SERÃO SUBSTITUÍDOS PELOS SEUS DADOS DA NUVEM.",
        "ВАШИ ЛОКАЛЬНЫЕ ДАННЫЕ БУДУТ ЗАМЕНЕНЫ ДАННЫМИ ИЗ ОБЛАКА.");
// Refers to a button by the word for "continue", so the label on that button has to use the same
// word in each language.
constexpr Texts kPressContinueToConfirm =
    Row("PRESS CONTINUE TO CONFIRM.", "ONAYLAMAK İÇİN DEVAM'A BASIN.",
        "DRÜCKE WEITER, UM ZU BESTÄTIGEN.", "APPUYEZ SUR CONTINUER POUR CONFIRMER.",
        "PULSA CONTINUAR PARA CONFIRMAR.", "PRESSIONE CONTINUAR PARA CONFIRMAR.",
        "НАЖМИТЕ ПРОДОЛЖИТЬ, ЧТОБЫ ПОДТВЕРДИТЬ.");
constexpr Texts kReadingDataFromCloud =
    Row("READING DATA FROM CLOUD...", "BULUTTAN VERİ OKUNUYOR...",
        "DATEN WERDEN AUS DER CLOUD GELESEN...", "LECTURE DES DONNÉES DU CLOUD...",
        "LEYENDO DATOS DE LA NUBE...", "LENDO DADOS DA NUVEM...", "ЧТЕНИЕ ДАННЫХ ИЗ ОБЛАКА...");
// The long texts are split over adjacent literals, which the language joins into one. The space
// before the closing quote of each first half is the gap between two words, and without it they
// would run together.
constexpr Texts kYouCanLoadSave =
    Row("YOU CAN LOAD/SAVE YOUR GAME DATA TO CLOUD, AND SYNC TO OTHER DEVICES.",
        "OYUN VERİLERİNİZİ BULUTA KAYDEDEBİLİR/BULUTTAN YÜKLEYEBİLİR VE DİĞER CİHAZLARLA "
        "EŞİTLEYEBİLİRSİNİZ.",
        "DU KANNST DEINE SPIELDATEN IN DER CLOUD SPEICHERN/LADEN UND MIT ANDEREN GERÄTEN "
        "SYNCHRONISIEREN.",
        "VOUS POUVEZ CHARGER/SAUVEGARDER VOS DONNÉES DE JEU DANS LE CLOUD ET LES SYNCHRONISER AVEC "
        "D'AUTRES APPAREILS.",
        "PUEDES CARGAR/GUARDAR TUS DATOS DE JUEGO EN LA NUBE Y SINCRONIZARLOS CON OTROS "
        "DISPOSITIVOS.",
        "VOCÊ PODE CARREGAR/SALVAR SEUS DADOS DE JOGO NA NUVEM E SINCRONIZAR COM OUTROS "
        "DISPOSITIVOS.",
        "ВЫ МОЖЕТЕ ЗАГРУЗИТЬ/СОХРАНИТЬ ИГРОВЫЕ ДАННЫЕ В ОБЛАКЕ И СИНХРОНИЗИРОВАТЬ ИХ С ДРУГИМИ "
        "УСТРОЙСТВАМИ.");
// Reports the local copy going up to the cloud. Its failure partner is the next row.
constexpr Texts kSavedSuccessfulyToCloud =
    Row("YOUR LOCAL DATA IS SAVED SUCCESSFULLY TO CLOUD.",
        "YEREL VERİLERİNİZ BULUTA BAŞARIYLA KAYDEDİLDİ.",
        "DEINE LOKALEN DATEN WURDEN ERFOLGREICH IN DER CLOUD GESPEICHERT.",
        "VOS DONNÉES LOCALES ONT ÉTÉ SAUVEGARDÉES DANS LE CLOUD AVEC SUCCÈS.",
        "TUS DATOS LOCALES SE HAN GUARDADO EN LA NUBE CORRECTAMENTE.",
        "SEUS DADOS LOCAIS FORAM SALVOS NA NUVEM COM SUCESSO.",
        "ВАШИ ЛОКАЛЬНЫЕ ДАННЫЕ УСПЕШНО СОХРАНЕНЫ В ОБЛАКЕ.");
constexpr Texts kSavingFailedToCloud =
    Row("YOUR LOCAL DATA CANNOT SAVED TO CLOUD.", "YEREL VERİLERİNİZ BULUTA KAYDEDİLEMEDİ.",
        "DEINE LOKALEN DATEN KONNTEN NICHT IN DER CLOUD GESPEICHERT WERDEN.",
        "VOS DONNÉES LOCALES N'ONT PAS PU ÊTRE SAUVEGARDÉES DANS LE CLOUD.",
        "TUS DATOS LOCALES NO SE PUDIERON GUARDAR EN LA NUBE.",
        "SEUS DADOS LOCAIS NÃO PUDERAM SER SALVOS NA NUVEM.",
        "НЕ УДАЛОСЬ СОХРАНИТЬ ЛОКАЛЬНЫЕ ДАННЫЕ В ОБЛАКЕ.");
// The name says "to", yet each text tells of data loaded from the cloud. Go by the text when
// choosing between this row and kSavedSuccessfulyToCloud.
constexpr Texts kLoadedSuccessfulyToCloud =
    Row("YOUR LOCAL DATA IS LOADED SUCCESSFULLY FROM CLOUD.",
        "VERİLERİNİZ BULUTTAN BAŞARIYLA YÜKLENDİ.",
        "DEINE DATEN WURDEN ERFOLGREICH AUS DER CLOUD GELADEN.",
        "VOS DONNÉES ONT ÉTÉ CHARGÉES DEPUIS LE CLOUD AVEC SUCCÈS.",
        "TUS DATOS SE HAN CARGADO DESDE LA NUBE CORRECTAMENTE.",
        "SEUS DADOS FORAM CARREGADOS DA NUVEM COM SUCESSO.",
        "ВАШИ ДАННЫЕ УСПЕШНО ЗАГРУЖЕНЫ ИЗ ОБЛАКА.");
// Like kLoadedSuccessfulyToCloud, this is about loading from the cloud, in spite of its name.
constexpr Texts kLoadingFailedToCloud = Row(
    "YOUR LOCAL DATA COULD NOT LOAD FROM CLOUD.", "VERİLERİNİZ BULUTTAN YÜKLENEMEDİ.",
    "DEINE DATEN KONNTEN NICHT AUS DER CLOUD GELADEN WERDEN.",
    "VOS DONNÉES N'ONT PAS PU ÊTRE CHARGÉES DEPUIS LE CLOUD.",
    "TUS DATOS NO SE PUDIERON CARGAR DESDE LA NUBE.",
    "SEUS DADOS NÃO PUDERAM SER CARREGADOS DA NUVEM.", "НЕ УДАЛОСЬ ЗАГРУЗИТЬ ДАННЫЕ ИЗ ОБЛАКА.");
constexpr Texts kNewVehicleAdded =
    Row("NEW VEHICLE ADDED.", "YENİ ARAÇ EKLENDİ.", "NEUES FAHRZEUG HINZUGEFÜGT.",
        "NOUVEAU VÉHICULE AJOUTÉ.", "NUEVO VEHÍCULO AÑADIDO.", "NOVO VEÍCULO ADICIONADO.",
        "ДОБАВЛЕН НОВЫЙ АВТОМОБИЛЬ.");
// The 15 is written into each text, so another percentage means editing all seven. Turkish sets
// the sign before the number, "%15". A single percent sign is right here because these texts are
// copied and never used as format strings.
constexpr Texts kVehiclePriceDecrease =
    Row("VEHICLE PRICES DECREASED BY 15%.", "ARAÇ FİYATLARI %15 DÜŞÜRÜLDÜ.",
        "FAHRZEUGPREISE UM 15% GESENKT.", "PRIX DES VÉHICULES BAISSÉS DE 15%.",
        "PRECIOS DE LOS VEHÍCULOS REDUCIDOS UN 15%.", "PREÇOS DOS VEÍCULOS REDUZIDOS EM 15%.",
        "ЦЕНЫ НА АВТОМОБИЛИ СНИЖЕНЫ НА 15%.");
constexpr Texts kBugsFixed =
    Row("SOME OF BUGS FIXED.", "BAZI HATALAR DÜZELTİLDİ.", "EINIGE FEHLER BEHOBEN.",
        "CERTAINS BUGS CORRIGÉS.", "ALGUNOS ERRORES CORREGIDOS.", "ALGUNS ERROS CORRIGIDOS.",
        "ИСПРАВЛЕНЫ НЕКОТОРЫЕ ОШИБКИ.");
constexpr Texts kNewTrackAdded =
    Row("NEW TRACK ADDED.", "YENİ PİST EKLENDİ.", "NEUE STRECKE HINZUGEFÜGT.",
        "NOUVEAU CIRCUIT AJOUTÉ.", "NUEVA PISTA AÑADIDA.", "NOVA PISTA ADICIONADA.",
        "ДОБАВЛЕНА НОВАЯ ТРАССА.");
constexpr Texts kNewCareerLevelsAdded =
    Row("NEW CAREER LEVELS ADDED.", "YENİ KARİYER BÖLÜMLERİ EKLENDİ.",
        "NEUE KARRIERE-EBENEN HINZUGEFÜGT.", "NOUVEAUX NIVEAUX DE CARRIÈRE AJOUTÉS.",
        "NUEVOS NIVELES DE CARRERA AÑADIDOS.", "NOVOS NÍVEIS DE CARREIRA ADICIONADOS.",
        "ДОБАВЛЕНЫ НОВЫЕ УРОВНИ КАРЬЕРЫ.");
constexpr Texts kShare =
    Row("SHARE", "PAYLAŞ", "TEILEN", "PARTAGER", "COMPARTIR", "COMPARTILHAR", "ПОДЕЛИТЬСЯ");
constexpr Texts kTakeLookAtThis =
    Row("TAKE LOOK AT THIS !", "ŞUNA BİR BAK !", "SIEH DIR DAS AN !", "REGARDE ÇA !",
        "¡MIRA ESTO !", "DÊ UMA OLHADA NISSO !", "ПОСМОТРИ НА ЭТО !");
constexpr Texts kNoConnection =
    Row("NO CONNECTION !", "BAĞLANTI YOK !", "KEINE VERBINDUNG !", "PAS DE CONNEXION !",
        "¡SIN CONEXIÓN !", "SEM CONEXÃO !", "НЕТ СОЕДИНЕНИЯ !");
// Names two conditions, the internet and the game services, so it also fits a device that is
// online but not signed in to the services.
constexpr Texts kYouNeedToBeConnected =
    Row("YOU NEED TO BE CONNECTED TO INTERNET AND GAME SERVICES",
        "İNTERNETE VE OYUN SERVİSLERİNE BAĞLI OLMANIZ GEREKİYOR",
        "DU MUSST MIT DEM INTERNET UND DEN SPIELEDIENSTEN VERBUNDEN SEIN",
        "VOUS DEVEZ ÊTRE CONNECTÉ À INTERNET ET AUX SERVICES DE JEU",
        "DEBES ESTAR CONECTADO A INTERNET Y A LOS SERVICIOS DE JUEGOS",
        "VOCÊ PRECISA ESTAR CONECTADO À INTERNET E AOS SERVIÇOS DE JOGOS",
        "НЕОБХОДИМО ПОДКЛЮЧЕНИЕ К ИНТЕРНЕТУ И ИГРОВЫМ СЕРВИСАМ");
constexpr Texts kWinTheRace =
    Row("WIN THE RACE !", "YARIŞI KAZAN !", "GEWINNE DAS RENNEN !", "GAGNEZ LA COURSE !",
        "¡GANA LA CARRERA !", "VENÇA A CORRIDA !", "ВЫИГРАЙТЕ ГОНКУ !");
// Announces that the player is about to leave for the browser, so it has to be shown before the
// page is opened.
constexpr Texts kLeaveToReadPrivacy =
    Row("YOU ARE LEAVING GAME TO READ PRIVACY POLICY ON YOUR BROWSER.",
        "GİZLİLİK POLİTİKASINI TARAYICINIZDA OKUMAK İÇİN OYUNDAN AYRILIYORSUNUZ.",
        "SIE VERLASSEN DAS SPIEL, UM DIE DATENSCHUTZERKLÄRUNG IN IHREM BROWSER ZU LESEN.",
        "VOUS QUITTEZ LE JEU POUR LIRE LA POLITIQUE DE CONFIDENTIALITÉ DANS VOTRE NAVIGATEUR.",
        "USTED ESTÁ DEJANDO EL JUEGO PARA LEER LA POLÍTICA DE PRIVACIDAD EN SU NAVEGADOR.",
        "VOCÊ ESTÁ SAINDO DO JOGO PARA LER A POLÍTICA DE PRIVACIDADE NO SEU NAVEGADOR.",
        "ВЫ ПОКИДАЕТЕ ИГРУ, ЧТОБЫ ПРОЧИТАТЬ ПОЛИТИКУ КОНФИДЕНЦИАЛЬНОСТИ В БРАУЗЕРЕ.");
// The page owner's name is part of each text and takes a Turkish case ending after an apostrophe,
// so it could not simply be swapped for a value at run time.
constexpr Texts kLeaveToMoreGames =
    Row("YOU ARE LEAVING THE GAME TO ENTER THE PAGE OF ZORV GAMES",
        "ZORV GAMES'İN SAYFASINA GİRMEK İÇİN OYUNDAN AYRILIYORSUNUZ.",
        "SIE VERLASSEN DAS SPIEL, UM AUF DIE SEITE VON ZORV GAMES ZU GELANGEN.",
        "VOUS QUITTEZ LE JEU POUR ENTRER DANS LA PAGE DE ZORV GAMES.",
        "USTED ESTÁ DEJANDO EL JUEGO PARA ENTRAR EN LA PÁGINA DE ZORV GAMES.",
        "VOCÊ ESTÁ SAINDO DO JOGO PARA ENTRAR NA PÁGINA DE ZORV GAMES.",
        "ВЫ ПОКИДАЕТЕ ИГРУ, ЧТОБЫ ВОЙТИ НА СТРАНИЦУ ZORV GAMES.");
// The one message whose two Portuguese texts differ.
constexpr Texts kLeaveToAnotherGame = {
    "YOU ARE LEAVING THE GAME TO ENTER THE PAGE OF ANOTHER GAME.",
    "BAŞKA BIR OYUNUN SAYFASINA GIRMEK IÇIN OYUNDAN AYRILIYORSUNUZ.",
    "SIE VERLASSEN DAS SPIEL, UM AUF DIE SEITE EINES ANDEREN SPIELS ZU GELANGEN",
    "VOUS QUITTEZ LE JEU POUR ENTRER DANS LA PAGE D'UN AUTRE JEU.",
    "USTED ESTÁ DEJANDO EL JUEGO PARA ENTRAR EN LA PÁGINA DE OTRO JUEGO.",
    "VOCÊ ESTÁ DEIXANDO O JOGO PARA ENTRAR NA PÁGINA DE OUTRO JOGO.",
    "VOCÊ ESTÁ SAINDO DO JOGO PARA ENTRAR NA PÁGINA DE APP DO ZORV GAMES.",
    "ВЫ ПОКИДАЕТЕ ИГРУ, ЧТОБЫ ВОЙТИ НА СТРАНИЦУ ДРУГОЙ ИГРЫ.",
};
// Announces two effects at once, the withdrawn consent and the end of the game, so it fits only an
// action that does both.
constexpr Texts kWitdhdrawAndQuit =
    Row("YOU ARE WITHDRAWING YOUR CONSENT AND QUITTING GAME.",
        "ONAYINIZI GERİ ÇEKİYOR VE OYUNDAN ÇIKIYORSUNUZ.",
        "SIE WIDERRUFEN IHRE ZUSTIMMUNG UND BEENDEN DAS SPIEL.",
        "VOUS RETIREZ VOTRE CONSENTEMENT ET QUITTEZ LE JEU.",
        "USTED ESTÁ RETIRANDO SU CONSENTIMIENTO Y SALIENDO DEL JUEGO.",
        "VOCÊ ESTÁ RETIRANDO SEU CONSENTIMENTO E SAINDO DO JOGO.",
        "ВЫ ОТЗЫВАЕТЕ СВОЁ СОГЛАСИЕ И ВЫХОДИТЕ ИЗ ИГРЫ.");
constexpr Texts kDoYouWantToContinue =
    Row("DO YOU WANT TO CONTINUE?", "DEVAM ETMEK İSTİYOR MUSUNUZ?", "MÖCHTEST DU FORTFAHREN?",
        "VOULEZ-VOUS CONTINUER?", "¿QUIERES CONTINUAR?", "VOCÊ QUER CONTINUAR?",
        "ВЫ ХОТИТЕ ПРОДОЛЖИТЬ?");

// Pieces of the composed messages.
constexpr Texts kPerformanceOpening =
    Row("THIS LEVEL NEEDS ", "BU BÖLÜM İÇİN  ", "DIESE EBENE BENÖTIGT ", "CE NIVEAU REQUIERT ",
        "ESTE NIVEL REQUIERE CALIFICACIÓN DE RENDIMIENTO ", "ESSE NÍVEL PRECISA ",
        "ДАННЫЙ УРОВЕНЬ ТРЕБУЕТ УЛУЧШЕНИЯ РЕЙТИНГ П.ВОДИТЕЛЬНОСТИ ");
// Each text starts with "[-]", which ends the colour that GetVehiclePerformanceNotEnough opens
// before the number; without it the rest of the message would stay red. The words for the rating
// stand after the number in English but before it in Spanish, so a change to this row has to be
// read together with kPerformanceOpening.
constexpr Texts kPerformanceClosing = Row(
    "[-] PERFORMANCE RATING. IT IS IMPOSSIBLE TO PASS THIS LEVEL WITH YOUR CAR.\n\n DO YOU WANT "
    "TO UPGRADE YOUR CAR?",
    "[-] PERFORMANS PUANI GEREKLİ. ŞU ANKİ ARABANIZLA BU BÖLÜMÜ GEÇMEK İMKANSIZ.\n\n ARACINIZI "
    "YÜKSELTMEK İSTER MİSİNİZ?",
    "[-] LEISTUNGS-BEWERTUNGEN. ES IST NICHT MÖGLICH MIT DEINEM AUTO DIESE EBENE ZU "
    "SCHAFFEN.\n\n MÖCHTEST DU DEIN AUTO UPGRADEN?",
    "[-] D'ÉVALUATION DE LA PERFORMANCE. IL EST IMPOSSIBLE DE PASSER CE NIVEAU AVEC VOTRE "
    "VOITURE.\n\n VOULEZ-VOUS AMÉLIORER VOTRE VOITURE?",
    "[-]ES IMPOSIBLE PASAR ESTE NIVEL CON TU COCHE.\n\n ¿QUIERES MEJORAR TU COCHE?",
    "[-] DA CLASSIFICAÇÃO DE DESEMPENHO. É IMPOSSÍVEL PASSAR ESSE NÍVEL COM SEU "
    "CARRO.\n\nVOCÊ QUER ATUALIZAR SEU CARRO?",
    "[-] УРОВНЯ. ПРОЙТИ НАЭТОТ УРОВЕНЬ НА ВАШЕЙ МАШИНЕ НЕВОЗМОЖЕН.\n\nВЫ ХОТИТЕ ОБНОВИТЬ СВОЙ "
    "АВТОМОБИЛЬ?");
// Goes with kNonTurbo: EngineType picks one row of the two.
constexpr Texts kTurbo = Row("TURBO CHARGED", "TURBO ŞARJLI", "TURBO GELADEN", "TURBOCOMPRESSEUR",
                             "TURBOCOMPRESOR", "TURBO", "С ТУРБОНАДДУВОМ");
constexpr Texts kNonTurbo = Row("NON TURBO", "TURBOSUZ", "KEIN TURBO", "SANS TURBO",
                                "NO TURBOCOMPRESOR", "SEM TURBO", "НЕ ТУРБО");
// Each text begins with " - " because GearCount sets the number directly before it.
constexpr Texts kGearSuffix = Row(" - SPEED", " - KADEME", " - GANG", " - VITESSE", " - VELOCIDAD",
                                  " - VELOCIDADE", " - СТУПЕНЧАТЫЙ");

}  // namespace

// Each function with a language as its only parameter is a single Pick from the row of the same
// name, except ThankYouForPlayingVantorDash, which builds its text. A new fixed message needs a
// row above, a function here and a way for callers to reach it.
std::string UpdateNeeded(int language) {
    return Pick(kUpdateNeeded, language);
}
std::string Upgrade(int language) {
    return Pick(kUpgrade, language);
}
std::string Cancel(int language) {
    return Pick(kCancel, language);
}
std::string FinishLevel(int language) {
    return Pick(kFinishLevel, language);
}

// The place of the number depends on the language: 5 gives "-FINISH 5 SEC. EARLY" in English, but
// "-5 SN. ERKEN BİTİR" in Turkish, where the verb comes last. In that Turkish text the dash is the
// leading mark of the line and not a minus sign.
std::string FinishLevelBonus(int language, int bonusTime) {
    const std::string n = std::to_string(bonusTime);
    switch (language) {
        case 0:
            return Join({"-FINISH ", n, " SEC. EARLY"});
        case 1:
            return Join({"-", n, " SN. ERKEN BİTİR"});
        case 2:
            return Join({"-BEENDE ", n, "SEK. ZU FRÜH"});
        case 3:
            return Join({"-TERMIER ", n, "SEC. AVANT"});
        case 4:
            return Join({"-TERMINA ", n, " SEG. ANTES "});
        // Both Portuguese numbers share one branch, here and in the other switches, to match the
        // doubled column that Row makes.
        case 5:
        case 6:
            return Join({"-FINALIZAR ", n, " SEG. CEDO"});
        case 7:
            return Join({"-ЗАВЕРШИТЕ НА ", n, " СЕК РАНЬШЕ"});
        // An unknown language ends here with the same empty result that Pick gives for fixed
        // texts.
        default:
            return {};
    }
}

std::string ReachCheckpointsInTime(int language) {
    return Pick(kReachCheckpointsInTime, language);
}

// Distance "5", unit " KM" and time "60" give "DRIVE 5 KM IN 60 SEC.". Nothing is put between
// distance and unit, so the gap comes from the arguments. The values are only copied, so an empty
// one leaves a hole in the sentence and raises no error.
std::string DriveDistanceInTime(int language, std::string_view distance, std::string_view km,
                                std::string_view time) {
    switch (language) {
        case 0:
            return Join({"DRIVE ", distance, km, " IN ", time, " SEC."});
        case 1:
            // Turkish puts the time first and the verb last, so the pieces are reordered here; a
            // single pattern with fixed places would not serve all languages.
            return Join({time, " SANİYEDE ", distance, km, " SÜR"});
        case 2:
            return Join({"FAHRT ", distance, km, " IN ", time, " SEK."});
        case 3:
            return Join({"CONDUIRE ", distance, km, " EN ", time, " SEC."});
        case 4:
            return Join({"CONDUCE ", distance, km, " EN ", time, " SEG."});
        case 5:
        case 6:
            return Join({"CONDUZIR ", distance, km, " EM ", time, " SEG."});
        case 7:
            return Join({"ПРОЙДИТЕ ", distance, km, " ЗА ", time, " СЕК."});
        default:
            return {};
    }
}

// Count "10" and time "60" give "OVERTAKE 10 VEHICLES IN 60 SEC.". The noun is always in the
// plural, so a count of "1" reads "1 VEHICLES".
std::string OvertakeVehiclesInTime(int language, std::string_view count, std::string_view time) {
    switch (language) {
        case 0:
            return Join({"OVERTAKE ", count, " VEHICLES IN ", time, " SEC."});
        case 1:
            return Join({time, " SANİYEDE ", count, " ARACI SOLLA"});
        case 2:
            // German opens with the count, so this text has no piece before the first value.
            return Join({count, " FAHRZEUGE IN ", time, " SEK. ÜBERHOLT"});
        case 3:
            return Join({"RATTRAPER ", count, " VÉHICULES EN ", time, " SEC."});
        case 4:
            return Join({"ADELANTAR ", count, " VEHÍCULOS EN ", time, " SEG."});
        case 5:
        case 6:
            return Join({"ULTRAPASSE ", count, " VEÍCULOS EM ", time, " SEG."});
        case 7:
            return Join({"ОБГОНИТЕ ", count, " АВТО ЗА ", time, " СЕК."});
        default:
            return {};
    }
}

// Built like OvertakeVehiclesInTime, with the time ahead of the count in Turkish. The count is
// text, so a score may come already grouped, such as "10 000".
std::string MakePointsInTime(int language, std::string_view count, std::string_view time) {
    switch (language) {
        case 0:
            return Join({"MAKE ", count, " POINTS IN ", time, " SEC."});
        case 1:
            return Join({time, " SANİYEDE ", count, " PUAN YAP"});
        case 2:
            return Join({"MACHE ", count, " PUNKTE IN ", time, " SEK."});
        case 3:
            return Join({"FAITES ", count, " POINTS EN ", time, " SEC."});
        case 4:
            return Join({"HAGA ", count, " PUNTOS EN ", time, "  SEG."});
        case 5:
        case 6:
            return Join({"FAÇA ", count, " PONTOS EM ", time, " SEG."});
        case 7:
            return Join({"СДЕЛАЙТЕ ", count, " БАЛЛОВ В ", time, " CEK."});  // Latin "CEK"
        default:
            return {};
    }
}

std::string Acceleration(int language) {
    return Pick(kAcceleration, language);
}
std::string Braking(int language) {
    return Pick(kBraking, language);
}

// Sets the rating in red between the two halves of the sentence. A rating of 450 in English gives
// "THIS LEVEL NEEDS ", the red tag, "450", and then the closing text, which starts by ending the
// colour.
std::string GetVehiclePerformanceNotEnough(int language, int performanceRating) {
    // The rows are indexed directly below and not through Pick, so the range has to be checked
    // here first.
    if (!IsKnown(language)) return {};
    const auto i = static_cast<std::size_t>(language);
    // The string made from the rating is a temporary that Join sees only as a view. It lives until
    // the whole expression ends, by which time Join has copied it.
    return Join({kPerformanceOpening[i], TextColorTags::Red,
                 std::to_string(performanceRating), kPerformanceClosing[i]});
}

// The type is 0 for inline, 1 for V and 2 for boxer. Type 1 with 8 cylinders gives "V 8 CYLINDER"
// in English, "MOTEUR À 8 CYL. EN V" in French and "CILINDRO V8" in Spanish.
std::string EngineCylinder(int language, int count, int type) {
    // Checked before the language, because the branches below use type as an index into arrays of
    // three, or take whatever is neither 0 nor 1 to be 2.
    if (type < 0 || type > 2) return {};
    const std::string n = std::to_string(count);
    switch (language) {
        case 0: {
            // A small table is enough where the layout word stands in front of the count and the
            // rest stays the same. The later languages move or change the words with each layout,
            // so they spell out every case.
            constexpr std::array<std::string_view, 3> kind{"INLINE ", "V ", "BOXER "};
            return Join({kind[static_cast<std::size_t>(type)], n, " CYLINDER"});
        }
        case 1: {
            constexpr std::array<std::string_view, 3> kind{"SIRALI ", "V ", "BOKSÖR "};
            return Join({kind[static_cast<std::size_t>(type)], n, " SİLİNDİR"});
        }
        case 2: {
            constexpr std::array<std::string_view, 3> kind{"INLINE ", "V ", "BOXER "};
            return Join({kind[static_cast<std::size_t>(type)], n, " ZYLINDER"});
        }
        case 3:
            if (type == 0) return Join({"MOTEUR À ", n, " CYL. EN LIGNE"});
            if (type == 1) return Join({"MOTEUR À ", n, " CYL. EN V"});
            // Only type 2 can get this far, since the check at the top has removed everything
            // outside 0 to 2. The last line of the Spanish, Portuguese and Russian branches relies
            // on the same check.
            return Join({"MOTEUR BOXER À ", n, " CYL."});
        case 4:
            if (type == 0) return Join({n, " CILINDROS EN LÍNEA"});
            if (type == 1) return Join({"CILINDRO V", n});
            return Join({"BOXER ", n, " CILINDROS"});
        case 5:
        case 6:
            if (type == 0) return Join({n, " CILINDROS EM LINHA"});
            if (type == 1) return Join({"CILINDROS EM V", n});
            return Join({"BOXER ", n, " CILINDROS"});
        case 7:
            if (type == 0) return Join({"ПРЯМОЙ ", n, " ЦИЛИНДРА"});
            if (type == 1) return Join({"V- ДВИГАТЕЛЬ", n, " ЦИЛИНДР"});
            return Join({"BOXER ДВИГ. ", n, " ЦИЛИНДР"});
        default:
            return {};
    }
}

// Chooses the row by the flag and leaves the language check to Pick.
std::string EngineType(int language, bool isTurbo) {
    return Pick(isTurbo ? kTurbo : kNonTurbo, language);
}

// A count of 6 gives "6 - SPEED" in English. Like GetVehiclePerformanceNotEnough, it indexes its
// row directly and so makes its own check of the language.
std::string GearCount(int language, int count) {
    if (!IsKnown(language)) return {};
    return Join({std::to_string(count), kGearSuffix[static_cast<std::size_t>(language)]});
}

// Returns the noun; Upgrade above returns the action.
std::string Upgrading(int language) {
    return Pick(kUpgrading, language);
}
std::string Car(int language) {
    return Pick(kCar, language);
}
std::string Property(int language) {
    return Pick(kProperty, language);
}
std::string Gold(int language) {
    return Pick(kGold, language);
}
std::string NotEnoughCash(int language) {
    return Pick(kNotEnoughCash, language);
}
std::string NotEnoughGold(int language) {
    return Pick(kNotEnoughGold, language);
}
std::string Level(int language) {
    return Pick(kLevel, language);
}
std::string Ok(int language) {
    return Pick(kOk, language);
}
std::string No(int language) {
    return Pick(kNo, language);
}
std::string Yes(int language) {
    return Pick(kYes, language);
}
std::string Done(int language) {
    return Pick(kDone, language);
}
std::string ComeTomarrowDailyBonus(int language) {
    return Pick(kComeTomarrowDailyBonus, language);
}
std::string ManualTransmission(int language) {
    return Pick(kManualTransmission, language);
}
std::string Sunset(int language) {
    return Pick(kSunset, language);
}
std::string Night(int language) {
    return Pick(kNight, language);
}
std::string TimeIsUp(int language) {
    return Pick(kTimeIsUp, language);
}
std::string Crahsed(int language) {
    return Pick(kCrahsed, language);
}
std::string Completed(int language) {
    return Pick(kCompleted, language);
}
std::string PerformanceRatingRequierd(int language) {
    return Pick(kPerformanceRatingRequierd, language);
}
std::string HighScore(int language) {
    return Pick(kHighScore, language);
}
std::string CalibrationText(int language) {
    return Pick(kCalibrationText, language);
}
std::string CalibrationDone(int language) {
    return Pick(kCalibrationDone, language);
}
std::string ResetDone(int language) {
    return Pick(kResetDone, language);
}
std::string Reset(int language) {
    return Pick(kReset, language);
}
std::string Calibrate(int language) {
    return Pick(kCalibrate, language);
}
std::string Calibration(int language) {
    return Pick(kCalibration, language);
}
std::string SignIn(int language) {
    return Pick(kSignIn, language);
}
std::string SignOut(int language) {
    return Pick(kSignOut, language);
}
std::string Guest(int language) {
    return Pick(kGuest, language);
}
std::string WaitingOpponent(int language) {
    return Pick(kWaitingOpponent, language);
}
std::string SearchingOpponent(int language) {
    return Pick(kSearchingOpponent, language);
}
std::string FailedTryAgain(int language) {
    return Pick(kFailedTryAgain, language);
}
// Call this only when the payment was dropped along with the save, since the text says so.
std::string ResultsNotSaved(int language) {
    return Pick(kResultsNotSaved, language);
}
std::string CannotSave(int language) {
    return Pick(kCannotSave, language);
}
std::string NoSpaceToSave(int language) {
    return Pick(kNoSpaceToSave, language);
}
std::string CannotWriteToSave(int language) {
    return Pick(kCannotWriteToSave, language);
}
std::string Accept(int language) {
    return Pick(kAccept, language);
}
std::string Decline(int language) {
    return Pick(kDecline, language);
}
std::string Invitation(int language) {
    return Pick(kInvitation, language);
}
std::string MultiPlayerRace(int language) {
    return Pick(kMultiPlayerRace, language);
}

// The name ends the sentence in English, French, Spanish, Portuguese and Russian, stands first in
// Turkish and falls in the middle in German, so each language is joined on its own.
std::string YouHaveBeenInvited(int language, std::string_view user) {
    // Tested ahead of the switch for two reasons: no work is spent on the name for an unknown
    // language, and the default branch below can then stand for Russian.
    if (!IsKnown(language)) return {};
    // Kept in a local string because Join takes views, and the text behind them has to last until
    // the result is built.
    const std::string name = UserText(user);
    switch (language) {
        case 0:
            return Join({"YOU HAVE BEEN INVITED TO RACE WITH USER ", name});
        case 1:
            return Join({name, " KULLANICISI TARAFINDAN YARIŞA DAVET EDİLDİNİZ"});
        case 2:
            return Join(
                {"SIE WERDEN DAZU EINGELADEN MIT DEM BENUTZER ", name, " EIN RENNEN ZU MACHEN"});
        case 3:
            return Join({"VOUS AVEZ ÉTÉ INVITÉ À FAIRE LA COURSE AVEC L'UTILISATEUR ", name});
        case 4:
            return Join({"TE HAN INVITADO A COMPETIR CON EL USUARIO ", name});
        case 5:
        case 6:
            return Join({"VOCÊ FOI CONVIDADO PARA COMPETIR COM O USUÁRIO ", name});
        // Language 7. Here default does not mean unknown, unlike in the switches that return an
        // empty string from it. A new language would fall in here and read Russian until it gets a
        // case of its own.
        default:
            return Join({"ВЫ ПРИГЛАШЕНЫ НА ГОНКУ С ПОЛЬЗОВАТЕЛЕМ ", name});
    }
}

// Follows the pattern of YouHaveBeenInvited: check the language, prepare the name, then place it.
// In Turkish and German the name stands inside the sentence.
std::string PleaseWaitForConnection(int language, std::string_view user) {
    if (!IsKnown(language)) return {};
    const std::string name = UserText(user);
    switch (language) {
        case 0:
            return Join({"PLEASE WAIT FOR CONNECTION WITH USER ", name});
        case 1:
            return Join({"LÜTFEN ", name, " KULLANICISI İLE BAĞLANTI KURULMASINI BEKLEYİN"});
        case 2:
            return Join({"BITTE AUF DIE VERBINDUNG ZUM NUTZER ", name, " WARTEN"});
        case 3:
            return Join({"VEUILLEZ ATTENDRE LA CONNEXION AVEC L'UTILISATEUR ", name});
        case 4:
            return Join({"ESPERA PARA CONECTARTE CON EL USUARIO ", name});
        case 5:
        case 6:
            return Join({"ESPERE A CONEXÃO COM O  USUÁRIO ", name});
        // Russian again, made safe to reach by default through the check at the top.
        default:
            return Join({"ПОЖАЛУЙСТА ДОЖДИТЕСЬ СОЕДИНЕНИЯ С ПОЛЬЗОВАТЕЛЕМ ", name});
    }
}

std::string InRace(int language) {
    return Pick(kInRace, language);
}
std::string RaceAgain(int language) {
    return Pick(kRaceAgain, language);
}
std::string LeftRace(int language) {
    return Pick(kLeftRace, language);
}
std::string Winner(int language) {
    return Pick(kWinner, language);
}
std::string Loser(int language) {
    return Pick(kLoser, language);
}
std::string Cancelled(int language) {
    return Pick(kCancelled, language);
}
std::string YouWin(int language) {
    return Pick(kYouWin, language);
}
std::string YouLost(int language) {
    return Pick(kYouLost, language);
}
std::string MissionCompleted(int language) {
    return Pick(kMissionCompleted, language);
}
std::string RaceWon(int language) {
    return Pick(kRaceWon, language);
}
std::string QuitPenalty(int language) {
    return Pick(kQuitPenalty, language);
}
std::string Ready(int language) {
    return Pick(kReady, language);
}
std::string Waiting(int language) {
    return Pick(kWaiting, language);
}
// Shown before local data is written over the cloud copy.
std::string CloudToLocal(int language) {
    return Pick(kCloudToLocal, language);
}
// Shown before cloud data is written over the local copy.
std::string LocalToCloud(int language) {
    return Pick(kLocalToCloud, language);
}
std::string PressContinueToConfirm(int language) {
    return Pick(kPressContinueToConfirm, language);
}
std::string ReadingDataFromCloud(int language) {
    return Pick(kReadingDataFromCloud, language);
}
std::string YouCanLoadSave(int language) {
    return Pick(kYouCanLoadSave, language);
}
std::string SavedSuccessfulyToCloud(int language) {
    return Pick(kSavedSuccessfulyToCloud, language);
}
std::string SavingFailedToCloud(int language) {
    return Pick(kSavingFailedToCloud, language);
}
std::string LoadedSuccessfulyToCloud(int language) {
    return Pick(kLoadedSuccessfulyToCloud, language);
}
std::string LoadingFailedToCloud(int language) {
    return Pick(kLoadingFailedToCloud, language);
}

// Version "1.2" gives "WHAT IS NEW IN v1.2 ?". The "v" and the space before the question mark
// belong to the message, so the version should bring neither. In Turkish the version opens the
// sentence.
std::string WhatIsNew(int language, std::string_view version) {
    switch (language) {
        case 0:
            return Join({"WHAT IS NEW IN v", version, " ?"});
        case 1:
            return Join({"v", version, " NELER YENİ ?"});
        case 2:
            return Join({"WAS IST NEU IN v", version, " ?"});
        case 3:
            return Join({"QUOI DE NEUF DANS v", version, " ?"});
        case 4:
            return Join({"¿QUÉ NOVEDADES HAY EN v", version, " ?"});
        case 5:
        case 6:
            return Join({"O QUE É NOVO NA v", version, " ?"});
        case 7:
            return Join({"ЧТО НОВОВО В v", version, " ?"});
        default:
            return {};
    }
}

std::string NewVehicleAdded(int language) {
    return Pick(kNewVehicleAdded, language);
}
std::string VehiclePriceDecrease(int language) {
    return Pick(kVehiclePriceDecrease, language);
}
std::string BugsFixed(int language) {
    return Pick(kBugsFixed, language);
}
std::string NewTrackAdded(int language) {
    return Pick(kNewTrackAdded, language);
}
std::string NewCareerLevelsAdded(int language) {
    return Pick(kNewCareerLevelsAdded, language);
}

// English names the title without quotation marks and needs no joining, so it returns a plain
// literal. The translations take kQuotedTitle, which brings its own marks, so that a new title is
// changed once for all of them and once more in the English line.
std::string ThankYouForPlayingVantorDash(int language) {
    switch (language) {
        case 0:
            return "THANK YOU FOR PLAYING VANTOR DASH.";
        case 1:
            return Join({kQuotedTitle, " OYNADIĞINIZ İÇİN TEŞEKKÜR EDERİZ."});
        case 2:
            return Join({"DANKE FÜRS SPIELEN VIN ", kQuotedTitle, "."});
        case 3:
            return Join({"MERCI D'AVOIR JOUER LES ", kQuotedTitle, "."});
        case 4:
            return Join({"GRACIAS POR JUGAR A ", kQuotedTitle, "."});
        case 5:
        case 6:
            return Join({"OBRIGADO POR JOGAR ", kQuotedTitle, "."});
        case 7:
            return Join({"БЛАГОДАРИМ ВАС ЗА ИГРУ ", kQuotedTitle});
        default:
            return {};
    }
}

std::string Share(int language) {
    return Pick(kShare, language);
}
std::string TakeLookAtThis(int language) {
    return Pick(kTakeLookAtThis, language);
}
std::string NoConnection(int language) {
    return Pick(kNoConnection, language);
}
std::string YouNeedToBeConnected(int language) {
    return Pick(kYouNeedToBeConnected, language);
}
std::string WinTheRace(int language) {
    return Pick(kWinTheRace, language);
}
std::string LeaveToReadPrivacy(int language) {
    return Pick(kLeaveToReadPrivacy, language);
}
std::string LeaveToMoreGames(int language) {
    return Pick(kLeaveToMoreGames, language);
}
// The two Portuguese numbers give different texts here, because the row is written out in full and
// not made by Row. Keep all eight places filled when editing it: a missing text would shift none
// of the others but leave the last language empty.
std::string LeaveToAnotherGame(int language) {
    return Pick(kLeaveToAnotherGame, language);
}
std::string WitdhdrawAndQuit(int language) {
    return Pick(kWitdhdrawAndQuit, language);
}
// A bare question with no mention of what is being continued, so it needs a message such as
// LeaveToMoreGames or WitdhdrawAndQuit beside it to make sense.
std::string DoYouWantToContinue(int language) {
    return Pick(kDoYouWantToContinue, language);
}

}  // namespace vd::LocalizedTexts
