#include "lexomo/core/vocabulary_commands.h"

#include <iterator>

namespace lexomo {
namespace {

// Menu order. The key is "Men", the popup's number (9 = "Reform" with its "Üben") and the
// entry's position among the popup's vocabulary entries; in "Klassiker" the count starts at 02.
constexpr VocabularyCommand kCommands[] = {
    {32853, "Men101"},  // Grundwortschatz 1.Klasse
    {32854, "Men102"},  // Grundwortschatz 2.Klasse
    {32855, "Men103"},  // Grundwortschatz 3.Klasse
    {32856, "Men104"},  // Grundwortschatz 4.Klasse
    {32777, "Men105"},  // Ich bin Heimwerker
    {32778, "Men106"},  // Vati's Auto
    {32779, "Men107"},  // Mutti's Kochbuch
    {32780, "Men108"},  // Unser schöner Garten
    {32781, "Men109"},  // Ich liebe die Natur
    {32782, "Men110"},  // Fremdwörter
    {32783, "Men111"},  // Eigene Wortschätze 1
    {32785, "Men202"},  // Das doppelte Lottchen
    {32786, "Men203"},  // Sherlock Holmes
    {32787, "Men204"},  // Robinson Crusoe
    {32788, "Men205"},  // Der letzte Mohikaner
    {32789, "Men206"},  // Die Schatzinsel
    {32793, "Men207"},  // Winnetou
    {32794, "Men208"},  // Baron Münchhausen
    {32795, "Men209"},  // Tom Sawyers Abenteuer
    {32796, "Men210"},  // Oliver Twist
    {32797, "Men211"},  // Eigene Wortschätze 2
    {32798, "Men301"},  // ä oder e ?
    {32799, "Men302"},  // b oder p ?
    {32800, "Men303"},  // d oder t ?
    {32801, "Men304"},  // g oder k ?
    {32802, "Men305"},  // m oder n ?
    {32803, "Men306"},  // f oder v ?
    {32804, "Men307"},  // v oder w ?
    {32805, "Men308"},  // Eigene Wortschätze 3
    {32806, "Men401"},  // f oder ff ?
    {32807, "Men402"},  // l oder ll ?
    {32808, "Men403"},  // m oder mm ?
    {32809, "Men404"},  // n oder nn ?
    {32810, "Men405"},  // r oder rr ?
    {32811, "Men406"},  // s oder ss ?
    {32812, "Men407"},  // z oder tz ?
    {32813, "Men408"},  // b oder bb, p oder pp ?
    {32814, "Men409"},  // d oder dd, t oder tt ?
    {32815, "Men410"},  // g oder gg, k oder ck ?
    {32816, "Men411"},  // Eigene Wortschätze 4
    {32817, "Men501"},  // a, aa oder ah ?
    {32818, "Men502"},  // e, ee, eh oder a ?
    {32819, "Men503"},  // ä oder äh ?
    {32820, "Men504"},  // ö oder öh ?
    {32821, "Men505"},  // i, ie oder ih ?
    {32822, "Men506"},  // o, oo oder oh ?
    {32823, "Men507"},  // u oder uh, ü oder üh ?
    {32824, "Men508"},  // Dehnungs-H
    {32825, "Men509"},  // Eigene Wortschätze 5
    {32826, "Men601"},  // ai oder ei ?
    {32827, "Men602"},  // äu oder eu ?
    {32828, "Men603"},  // bl oder pl ?
    {32829, "Men604"},  // gr oder kr ?
    {32830, "Men605"},  // -ig, -isch, -ich ?
    {32831, "Men606"},  // x, chs, cks, ks oder gs ?
    {32832, "Men607"},  // ng oder nk ?
    {32833, "Men608"},  // s, ss oder ß ?
    {32834, "Men609"},  // st oder ßt ?
    {32835, "Men610"},  // Eigene Wortschätze 6
    {32836, "Men701"},  // Welcher Buchstabe folgt ?
    {32837, "Men702"},  // Hier fehlt doch ein Buchstabe !
    {32838, "Men703"},  // Ordne die Buchstaben nach dem Alphabet !
    {32839, "Men704"},  // Jemand hat die Vokale vertauscht !
    {32840, "Men705"},  // Wie lautet das Adjektiv ?
    {32841, "Men706"},  // Finde die Selbstlaute !
    {32842, "Men707"},  // Ordne den Silbensalat !
    {32843, "Men708"},  // Wieviele Silben hat das Wort ?
    {32844, "Men709"},  // Trenne richtig !
    {32845, "Men710"},  // Welches Wort steht in der Mitte ?
    {32846, "Men711"},  // Eigene Wortschätze 7
    {32847, "Men801"},  // Welches ist die richtige Schreibweise ?
    {32848, "Men802"},  // Welches Wort kommt zuletzt ?
    {32849, "Men803"},  // Groß- und Kleinschreibung !
    {32850, "Men804"},  // Diktatsätze !
    {32851, "Men805"},  // Bilde den Plural der Wörter !
    {32852, "Men806"},  // Eigene Wortschätze 8
    {32868, "Men901"},  // A-C
    {32869, "Men902"},  // D
    {32870, "Men903"},  // E-F
    {32872, "Men904"},  // G-I
    {32873, "Men905"},  // J-L
    {32874, "Men906"},  // M-O
    {32875, "Men907"},  // P-R
    {32876, "Men908"},  // S
    {32877, "Men909"},  // T-U
    {32878, "Men910"},  // V-Y
    {32879, "Men911"},  // Z
};

}  // namespace

std::string SetKeyOfCommand(unsigned commandId) {
    for (const VocabularyCommand& command : kCommands) {
        if (command.id == commandId) return command.setKey;
    }
    return {};
}

const VocabularyCommand* VocabularyCommandsBegin() { return std::begin(kCommands); }
const VocabularyCommand* VocabularyCommandsEnd() { return std::end(kCommands); }

}  // namespace lexomo
