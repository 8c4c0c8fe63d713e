/*
 * Supplies one shared list of names, built on the first call and kept until the program ends.
 * Callers get a reference to that same list; a caller that wants to change it copies it first, as
 * DataInstaller does for its Nicknames member.
 */
#include "src/data/DefaultNicknames.h"

const std::vector<std::string>& DefaultNicknames() {
    // Being local to the function, the list is ready even when another file's static initialiser
    // asks for it, and the language makes the first construction safe across threads.
    static const std::vector<std::string> nicknames = {
        "Shadow",    "Falcon",  "Ember",   "Glacier", "Thunder", "Viper",      "Raven",
        "Blaze",     "Storm",   "Frost",   "Nova",    "Phoenix", "Titan",      "Comet",
        "Onyx",      "Rogue",   "Spark",   "Drift",   "Pixel",   "Zephyr",     "Maverick",
        "Tempest",   "Cobalt",  "Jaguar",  "Lynx",    "Orbit",   "Quartz",     "Nimbus",
        "Saber",     "Vortex",  "Wander",  "Echo",    "Fable",   "Harbor",     "Indigo",
        "Jester",    "Karma",   "Lotus",   "Meteor",  "Nomad",   "Oracle",     "Pepper",
        "Quasar",    "Ranger",  "Scout",   "Tundra",  "Umbra",   "Valor",      "Whisper",
        "Yonder",    "Zenith",  "Acorn",   "Breeze",  "Cactus",  "Dingo",      "Falconer",
        "Gadget",    "Hazel",   "Iggy",    "Juniper", "Kestrel", "Lumen",      "Mango",
        "Nectar",    "Otter",   "Pebble",  "Quill",   "Rocket",  "Sable",      "Thistle",
        "Urchin",    "Velvet",  "Walrus",  "Yeti",    "Zigzag",  "Basil",      "Cinder",
        "Dusk",      "Fennel",  "Griffin", "Hopper",  "Ivory",   "Jasper",     "Koala",
        "Lemur",     "Mistral", "Nugget",  "Pumpkin", "Riddle",  "Sprocket",   "Topaz",
        "Waffle",    "Bramble", "Cricket", "Dynamo",  "Flicker", "Wolf99",     "Ace2000",
        "Neo7",      "Kira42",  "Blitz3",  "MAXIMUS", "ZEUS",    "Sir Waddle", "Dark_Knight",
        "Star-Lord", "#Lucky",
    };
    return nicknames;
}
