/*
 * Feeds glTF text and files to ParseCharacterModel and LoadCharacterModel and checks both what
 * they refuse and what they read. The rejection cases each start from the shipped character, or
 * from plain bad text, and expect an AssetError that begins with the file name and describes the
 * fault. The shipped text is read once and parsed afresh for every case, so an edit in one case
 * can't reach another. The remaining tests compare a buffer kept beside the file, two spellings of
 * one transform, and a path that doesn't exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "ShippedCharacter.h"
#include "src/data/JsonAsset.h"
#include "tests/support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

// Read on the first call and kept for the rest of the run. Callers get a const reference, so they
// parse or cut a copy of their own.
const std::string& ShippedText() {
    static const std::string text = engine::testing::ReadBytes(ShippedCharacterPath());
    return text;
}

// The result refers into `file`, so an edit through it changes the document that is dumped later.
// The first match in file order wins.
Json& NodeNamed(Json& file, const std::string& name) {
    for (Json& node : file["nodes"]) {
        if (node["name"] == name) {
            return node;
        }
    }
    // BrokenCharacter catches only AssetError, so a misspelt node name here fails the test instead
    // of passing for a rejection by the parser.
    throw std::out_of_range(name);
}

// Follows the mesh index of the node 'Face' rather than a fixed position in `meshes`, so it works
// only while a node still has that name.
Json& FaceMesh(Json& file) {
    return file["meshes"][NodeNamed(file, "Face")["mesh"].get<int>()];
}

// One row of the table of faults. `text` is a function so that the shipped file is read and
// damaged when the case runs, not while the table is being built.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<std::string()> text;
    const char* expected;  // part of the error after "Broken.gltf: "
};

std::function<std::string()> Raw(std::string text) {
    return [text] { return text; };
}

// The shipped file with one fault put in.
std::function<std::string()> Damaged(std::function<void(Json&)> damage) {
    // Each call parses a new document, applies the damage and returns it as text, so the parser
    // meets the fault the way it would in a real file.
    return [damage] {
        Json file = Json::parse(ShippedText());
        damage(file);
        return file.dump();
    };
}

class BrokenCharacter : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCharacter, IsRejectedWithAnErrorNamingTheFileAndTheFault) {
    const BrokenCase& c = GetParam();
    try {
        ParseCharacterModel(c.text(), "Broken.gltf");
        // Reached only when nothing was thrown: a damaged file that parses is the failure.
        FAIL() << "accepted";
    } catch (const AssetError& error) {
        std::string message = error.what();
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test. The fault itself may stand anywhere in the message.
        EXPECT_EQ(message.rfind("Broken.gltf: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenCharacter,
    ::testing::Values(
        BrokenCase{"Empty", Raw(""), "not a readable glTF file"},
        BrokenCase{"NotJson", Raw("{\"asset\": "), "not a readable glTF file"},
        BrokenCase{"CutShort", [] { return ShippedText().substr(0, ShippedText().size() / 2); },
                   "not a readable glTF file"},
        BrokenCase{"DamagedBuffer", Damaged([](Json& f) {
                       // A reference to the stored string is needed; resizing a copy would leave
                       // the document whole.
                       std::string& uri = f["buffers"][0]["uri"].get_ref<std::string&>();
                       // The base64 data ends the uri, so this drops 1000 groups of four
                       // characters, about 3000 bytes, while the buffer's byteLength still states
                       // the full size.
                       uri.resize(uri.size() - 4000);
                   }),
                   "not a readable glTF file"},
        BrokenCase{"BufferInAnotherFile",
                   Damaged([](Json& f) { f["buffers"][0]["uri"] = "Character.bin"; }),
                   "not a readable glTF file"},
        BrokenCase{"GltfOne", Damaged([](Json& f) { f["asset"]["version"] = "1.0"; }),
                   "glTF version '1.0' is not 2.x"},
        BrokenCase{"NoFace", Damaged([](Json& f) { NodeNamed(f, "Face")["name"] = "Head"; }),
                   "has no node named 'Face'"},
        BrokenCase{"TwoFaces", Damaged([](Json& f) { NodeNamed(f, "Character")["name"] = "Face"; }),
                   "has more than one node named 'Face'"},
        BrokenCase{"FaceOutsideTheBody", Damaged([](Json& f) {
                       Json& body = NodeNamed(f, "Body");
                       // Copied by value, because the next line destroys the array it comes from.
                       Json face = body["children"][0];
                       body.erase("children");
                       NodeNamed(f, "Character")["children"].push_back(face);
                   }),
                   "node 'Face' must be a child of node 'Body'"},
        BrokenCase{"TwentyOneTargets", Damaged([](Json& f) {
                       Json& face = FaceMesh(f);
                       for (Json& primitive : face["primitives"]) {
                           // Targets count from 0, so 21 is the last of the 22.
                           primitive["targets"].erase(21);
                       }
                       // The name goes along with the target. With 22 names left, the case would
                       // show the mismatch that TargetCountsDiffer covers instead of the total.
                       face["extras"]["targetNames"].erase(21);
                   }),
                   "mesh 'Face' has 21 morph targets; it needs 22"},
        BrokenCase{"NamesMissing", Damaged([](Json& f) { FaceMesh(f).erase("extras"); }),
                   "mesh 'Face' has morph targets but no names in extras.targetNames"},
        BrokenCase{"NameNotText",
                   Damaged([](Json& f) { FaceMesh(f)["extras"]["targetNames"][3] = 5; }),
                   "mesh 'Face': extras.targetNames[3] is not a string"},
        BrokenCase{"NameEmpty",
                   Damaged([](Json& f) { FaceMesh(f)["extras"]["targetNames"][3] = ""; }),
                   "extras.targetNames[3] is empty"},
        BrokenCase{"NameRepeated",
                   Damaged([](Json& f) { FaceMesh(f)["extras"]["targetNames"][20] = "Smile"; }),
                   "extras.targetNames[20] repeats the name 'Smile' of target 17"},
        BrokenCase{"TargetCountsDiffer",
                   Damaged([](Json& f) { FaceMesh(f)["primitives"][3]["targets"].erase(21); }),
                   "primitive 3 of mesh 'Face' has 21 morph targets, but extras.targetNames "
                   "names 22"},
        BrokenCase{"VertexIndexOutOfRange", Damaged([](Json& f) {
                       Json& attributes = FaceMesh(f)["primitives"][0]["attributes"];
                       // Positions and normals are cut to the same count so that they still agree
                       // with each other; what remains wrong is any index of 3 or more.
                       f["accessors"][attributes["POSITION"].get<int>()]["count"] = 3;
                       f["accessors"][attributes["NORMAL"].get<int>()]["count"] = 3;
                   }),
                   "is not below its 3 vertices"},
        BrokenCase{"AccessorOutOfRange", Damaged([](Json& f) {
                       FaceMesh(f)["primitives"][0]["targets"][0]["POSITION"] = 99999;
                   }),
                   "morph target 0 of primitive 0 of mesh 'Face' names accessor 99999"},
        BrokenCase{"ViewPastItsBuffer", Damaged([](Json& f) {
                       // One byte longer than the whole buffer, so the view overruns even if it
                       // starts at offset 0.
                       f["bufferViews"][0]["byteLength"] =
                           f["buffers"][0]["byteLength"].get<size_t>() + 1;
                   }),
                   "buffer view 0 reaches past the end of buffer 0"},
        BrokenCase{"NotTriangles",
                   Damaged([](Json& f) { FaceMesh(f)["primitives"][0]["mode"] = 1; }),
                   "primitive 0 of mesh 'Face' is not a triangle list (mode 1)"},
        BrokenCase{"OutlineNamesDiffer", Damaged([](Json& f) {
                       // The outline has a mesh of its own, whose target names must match the
                       // face's one by one.
                       int outline = NodeNamed(f, "FaceOutline")["mesh"];
                       f["meshes"][outline]["extras"]["targetNames"][5] = "Other";
                   }),
                   "mesh 'FaceOutline' names morph target 5 'Other', but the face names it "
                   "'RightEye_Height'"},
        BrokenCase{"TooFewFaceSlots", Damaged([](Json& f) {
                       Json& primitives = FaceMesh(f)["primitives"];
                       // Keeps primitives 0 to 4, one fewer than the six required.
                       primitives.erase(primitives.begin() + 5, primitives.end());
                   }),
                   "mesh 'Face' has 5 primitives; it needs at least 6"},
        BrokenCase{"ZoneMissing",
                   Damaged([](Json& f) { NodeNamed(f, "Zone_EyeBrows").erase("extras"); }),
                   "has no node with extras {\"zone\": 3}"},
        BrokenCase{"ZoneOnTheSecondOfAPair",
                   Damaged([](Json& f) { NodeNamed(f, "Zone_EyeBrows")["extras"]["zone"] = 4; }),
                   "node 'Zone_EyeBrows': extras.zone is 4; it must be one of 0, 1, 3, 5, 7"},
        BrokenCase{"FaceLineTwice", Damaged([](Json& f) {
                       NodeNamed(f, "FaceLine_Ears")["extras"]["faceLine"] = 0;
                   }),
                   "both have extras.faceLine 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each character adds six bits to `group`, and a byte is taken off the top whenever eight or more
// are waiting. For "TWFu", T is 19 and W is 22: group becomes 19 * 64 + 22 = 1238 with 12 bits,
// and 1238 >> 4 gives 77, the letter M, with 4 bits carried over.
std::vector<uint8_t> DecodeBase64(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        const std::string_view alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        size_t value = alphabet.find(c);
        if (value == std::string_view::npos) {
            break;  // the padding
        }
        // Bits already written out stay in `group` and drift off its top; the cast to uint8_t
        // below masks them, and at most 12 bits are ever waiting.
        group = (group << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(group >> bits));
        }
    }
    return bytes;
}

TEST(CharacterFile, BufferBesideTheFileIsReadByTheLoaderOnly) {
    Json file = Json::parse(ShippedText());
    std::string uri = file["buffers"][0]["uri"];
    // The data starts after the comma that ends the data: header.
    std::vector<uint8_t> buffer = DecodeBase64(uri.substr(uri.find(',') + 1));
    file["buffers"][0]["uri"] = "Hero.bin";
    engine::testing::TempDir folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(folder.File("Hero.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(buffer.data()),
               static_cast<std::streamsize>(buffer.size()));
    std::ofstream(folder.File("Hero.gltf")) << file.dump();

    CharacterModel model = LoadCharacterModel(folder.File("Hero.gltf"));
    EXPECT_EQ(model.file, folder.File("Hero.gltf"));
    EXPECT_EQ(model.face.mesh->VertexCount(), ShippedCharacter().face.mesh->VertexCount());
    EXPECT_EQ(model.face.mesh->BlendShapeCount(), 22);
    // The same text is refused here, since ParseCharacterModel is given a name and no folder to
    // read the buffer from.
    EXPECT_THROW(ParseCharacterModel(file.dump(), "Hero.gltf"), AssetError);
}

TEST(CharacterFile, NodeTransformsAreMirroredIntoEngineSpaceFromEitherForm) {
    // A quarter turn about +y turns glTF's +x onto -z; mirrored, the engine's +x onto +z.
    Json trs = Json::parse(ShippedText());
    Json& zone = NodeNamed(trs, "Zone_Lips");
    // The engine's z runs the other way, so this 3 is expected back as -3.
    zone["translation"] = {1.0, 2.0, 3.0};
    // glTF orders a quaternion x, y, z, w; a 90 degree turn has sin 45 and cos 45, both the root
    // of 0.5.
    zone["rotation"] = {0.0, std::sqrt(0.5), 0.0, std::sqrt(0.5)};
    zone["scale"] = {0.5, 0.25, 2.0};
    Json matrix = Json::parse(ShippedText());
    Json& same = NodeNamed(matrix, "Zone_Lips");
    // glTF doesn't allow a matrix beside these. In the matrix below, x turns onto -z at scale 0.5,
    // giving (0, 0, -0.5), and z onto +x at scale 2, giving (2, 0, 0).
    same.erase("translation");
    same.erase("scale");
    // Column-major: the rotated axes scaled, then the translation.
    same["matrix"] = {0.0, 0.0, -0.5, 0.0, 0.0, 0.25, 0.0, 0.0,
                      2.0, 0.0, 0.0,  0.0, 1.0, 2.0,  3.0, 1.0};
    for (const Json* file : {&trs, &matrix}) {
        CharacterModel model = ParseCharacterModel(file->dump(), "Turned.gltf");
        const NamedPlacement& lips = model.zones[0];
        // Exact, as the position is only copied and negated; rotation and scale go through roots
        // and need a tolerance.
        EXPECT_EQ(lips.position, engine::Vector3(1.f, 2.f, -3.f));
        engine::Vector3 right = lips.rotation * engine::Vector3(1.f, 0.f, 0.f);
        EXPECT_NEAR(right.x, 0.f, 1e-6f);
        EXPECT_NEAR(right.z, 1.f, 1e-6f);
        EXPECT_NEAR(lips.scale.x, 0.5f, 1e-6f);
        EXPECT_NEAR(lips.scale.y, 0.25f, 1e-6f);
        EXPECT_NEAR(lips.scale.z, 2.f, 1e-6f);
    }
}

TEST(CharacterFile, MissingFileIsNamedInTheError) {
    try {
        LoadCharacterModel("no/such/Character.gltf");
        FAIL() << "loaded";
    } catch (const AssetError& error) {
        // Compares the entire message: the path as it was passed in, then the system's reason.
        EXPECT_STREQ(error.what(),
                     "no/such/Character.gltf: cannot be read: No such file or directory");
    }
}

}  // namespace
