#pragma once
// A first pass over a JSON text that builds nothing: how deep it nests, how many values a parser
// would build, and which keys an object gives twice. Readers run it before a parser that recurses
// (tinygltf) or that would keep the second of two keys silently (nlohmann's DOM). nlohmann's SAX
// parser keeps its own stack, so the scan itself never recurses, however deep the text nests.

#include <string>
#include <string_view>
#include <vector>

struct JsonScan {
    int depth = 0;      // the deepest nesting of objects and lists met: 0 for a lone value
    size_t values = 0;  // objects, lists, texts, numbers, true, false and null, keys not counted
    // The field path of each key an object holds twice ("blendShapes[0].width"), every time it
    // repeats; keys nested deeper than the scan's limit are not tracked.
    std::vector<std::string> duplicateKeys;
    std::string syntaxError;  // the parser's reason, shortened; empty when the text is JSON
};

// Scans `text`, tracking keys down to `maxDepth` levels; depth keeps counting past it.
JsonScan ScanJson(std::string_view text, int maxDepth);

// `text` cut to at most `maxBytes` bytes at a character boundary, "..." marking a cut: error
// messages quote designer values through this, never whole.
std::string JsonExcerpt(std::string_view text, size_t maxBytes);
