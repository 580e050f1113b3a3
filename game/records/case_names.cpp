// The names of missing persons: invented words, each used once across both lists.

#include "game/records/case_params.h"

namespace xenopsy {

// str_random_name draws from this list and from SURNAMES independently, so 70 first names and 69
// surnames make 4830 possible pairs, and the same full name can come up again. Neither list may
// become empty, because the draw indexes into it without a test.
const std::vector<std::string> CaseParams::FIRST_NAMES = {
    "Abrevo",  "Quillan",  "Zorbe",   "Miraxe",  "Tolvenn", "Ushka",   "Brevik",  "Oxlin",   "Pelgrad",  "Vantiq",
    "Sulore",  "Kemrit",   "Yavvo",   "Dreshal", "Inuvet",  "Frallo",  "Gethrin", "Hoska",   "Jurevan",  "Lummix",
    "Nobrey",  "Orvatha",  "Pruvel",  "Rastok",  "Sevrine", "Twollan", "Ubrecht", "Vexomir", "Wennit",   "Xarolle",
    "Ylvadin", "Zentrop",  "Amulek",  "Borrime", "Cazzun",  "Dolvig",  "Efrana",  "Gomrick", "Halvesh",  "Ittrel",
    "Jossarq", "Korvelle", "Lathmir", "Murrev",  "Nimsoth", "Oprelle", "Pazzik",  "Quorv",   "Rimbeck",  "Skavvo",
    "Trundov", "Ulvarez",  "Varnesk", "Wexalo",  "Yorrin",  "Zephrin", "Askovar", "Blennik", "Crovasse", "Druvelle",
    "Emblox",  "Fizzaro",  "Grottel", "Hembrik", "Izzoldt", "Jarnovo", "Klemmet", "Loxaree", "Mobrax",   "Nuvelline",
};

// Entries are drawn by index, so adding, removing or moving one changes which name the same random
// number gives. Keep to plain ASCII letters in both lists: CaseParams::str_name capitalises byte
// by byte, which does not work for letters stored as several bytes.
const std::vector<std::string> CaseParams::SURNAMES = {
    "Vortlemann", "Quessary",   "Drabbleton",  "Ostrivane",  "Kelmwhistle", "Parrowitz",  "Sunderquill", "Tembrakov",
    "Umbershaw",  "Vexley",     "Wollastrine", "Yarrowgast", "Zimmerbrack", "Ashkettle",  "Bramblewick", "Corvantis",
    "Dunmorrow",  "Elvershade", "Fendrikov",   "Glossumer",  "Harrowvane",  "Iskelund",   "Jobbersley",  "Krantzevar",
    "Lommeridge", "Murkwater",  "Nettlegrove", "Oxwallow",   "Pimbrook",    "Quarrelsby", "Rustavel",    "Smeltgarde",
    "Thrennock",  "Ulverkamp",  "Vandrossel",  "Wimbersnap", "Xandrolev",   "Yelverhaus", "Zorrovane",   "Abbertusk",
    "Blisterfen", "Cragmullen", "Dovrakis",    "Embermoor",  "Frostellan",  "Gribbleton", "Hollowmarch", "Inkwarden",
    "Jasperlund", "Kettlebrom", "Lurchwood",   "Mossgarrow", "Nimblethorn", "Odderquist", "Plimsworth",  "Quellmarrow",
    "Rookensby",  "Saltovrin",  "Tumblevane",  "Undergrisk", "Vellichrom",  "Wraxhollow", "Yonderbeck",  "Zabberwell",
    "Crumbalo",   "Drossmeyer", "Flintwhisk",  "Grumvalde",  "Hexbury",
};

}  // namespace xenopsy
