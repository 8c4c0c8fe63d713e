// The program cache: a program is stored once and later linked from its binary; an entry that
// is truncated, from another driver, for other sources or damaged is rebuilt with one warning;
// a backend built from a warm cache draws what one built from source draws.

#include <functional>

#include "tests/render_gl/GlFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

// Checks a program cache kept on disk by building a small probe program through it and looking at
// three things: whether the program links, what the log holds, and what lies in the entry's file.
// The fixture hands out caches over one temporary folder, so a second cache meets the entries a
// first one left. Damage cases first spoil the entry, then a shared test body expects one warning,
// a rebuild and a clean load. The last test swaps whole backends over a cold and a warm cache and
// compares their images.
const char* const kVertex = R"(#version 300 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";
// The colour output depends on uColor, so the uniform stays active after linking and Linked can
// ask for its location.
const char* const kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";
// Differs from kFragment just in the channel order. It links equally well and has the same
// uniform, so Linked cannot tell the two apart; the warning has to show that the entry was
// refused.
const char* const kOtherFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor.bgra; }
)";

// Asks for a uniform as well as the link status, so a program loaded from a binary must also have
// usable uniform locations. GL gives -1 for a name that is not active.
bool Linked(const GlProgram& program) {
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    return linked == GL_TRUE && program.Uniform("uColor") >= 0;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next read. A missing parent folder would make the open fail without an exception.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The members are public because the lambdas in kDamages, which are not members, call Build and
// Cache.
class GlProgramCacheTest : public GlFixture {
public:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip or failure in the base SetUp returns from that function alone. Without this check
        // the GL calls below would run with no context.
        if (IsSkipped() || HasFailure()) {
            return;
        }
        // OpenGL ES allows a driver to offer zero binary formats, and then there is nothing to
        // store.
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        if (formats <= 0) {
            GTEST_SKIP() << "the driver offers no program binaries";
        }
    }

    // Each call makes a new cache object over the same folder. Passing another driver string
    // imitates entries left behind by a different driver.
    GlProgramCache Cache(std::string driver = GlProgramCache::CurrentDriver()) const {
        return {folder.Path() / "programs", std::move(driver)};
    }
    // The cache may be a temporary, as in kDamages, since it outlives the full expression that
    // builds the program.
    GlProgram Build(const GlProgramCache& cache, const char* fragment = kFragment) {
        return GlProgram("Probe", kVertex, fragment, Backend().Context(), &cache);
    }
    std::filesystem::path Entry() const { return Cache().EntryPath("Probe"); }

    TempDir folder;
};

TEST_F(GlProgramCacheTest, AProgramIsStoredOnceAndThenLinkedFromItsBinary) {
    const GlProgramCache cache = Cache();
    LogCapture log;
    EXPECT_TRUE(Linked(Build(cache)));
    ASSERT_TRUE(std::filesystem::exists(Entry()));
    const std::string stored = ReadBytes(Entry().string());
    const auto storedAt = std::filesystem::last_write_time(Entry());

    // Load is called directly because Build would also succeed by compiling from source. It
    // returns 0 when it has no program to give; otherwise the caller deletes the result.
    const GLuint loaded = cache.Load("Probe", kVertex, kFragment);
    EXPECT_NE(loaded, 0u);
    glDeleteProgram(loaded);
    EXPECT_TRUE(Linked(Build(cache)));
    EXPECT_EQ(ReadBytes(Entry().string()), stored);
    // The time catches a rewrite with identical bytes, which the comparison above would miss.
    EXPECT_EQ(std::filesystem::last_write_time(Entry()), storedAt) << "a loaded entry is kept";
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
}

struct Damage {
    const char* name;
    // Spoils the stored entry of "Probe" (kVertex, kFragment) through the fixture.
    std::function<void(GlProgramCacheTest&, const std::filesystem::path& entry)> spoil;
};

class GlProgramCacheDamage : public GlProgramCacheTest,
                             public ::testing::WithParamInterface<Damage> {};

TEST_P(GlProgramCacheDamage, IsRebuiltWithOneWarningAndThenLoads) {
    const GlProgramCache cache = Cache();
    GetParam().spoil(*this, Entry());
    {
        LogCapture log;
        EXPECT_TRUE(Linked(Build(cache)));
        // An assertion that stops the test, because the next lines index the first entry.
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].type, LogType::Warning);
        EXPECT_NE(log.entries[0].message.find(Entry().string()), std::string::npos)
            << log.entries[0].message;
    }
    LogCapture log;
    const GLuint loaded = cache.Load("Probe", kVertex, kFragment);
    EXPECT_NE(loaded, 0u) << "the rebuilt program replaced the entry";
    glDeleteProgram(loaded);
    EXPECT_TRUE(log.entries.empty());
}

// Counts back from the end: 1 is the last byte, and fromEnd must lie between 1 and the file's
// size. XOR with a nonzero value changes the byte and keeps the length.
void Flip(const std::filesystem::path& entry, size_t fromEnd) {
    std::string bytes = ReadBytes(entry.string());
    bytes[bytes.size() - fromEnd] = static_cast<char>(bytes[bytes.size() - fromEnd] ^ 0x5a);
    WriteBytes(entry, bytes);
}

const Damage kDamages[] = {
    {"truncated to half",
     [](GlProgramCacheTest& test, const std::filesystem::path& entry) {
         (void)test.Build(test.Cache());
         const std::string bytes = ReadBytes(entry.string());
         WriteBytes(entry, bytes.substr(0, bytes.size() / 2));
     }},
    {"empty",
     [](GlProgramCacheTest&, const std::filesystem::path& entry) {
         // No program was built in this case, so the folder may not exist yet.
         std::filesystem::create_directories(entry.parent_path());
         WriteBytes(entry, "");
     }},
    {"not an entry",
     [](GlProgramCacheTest&, const std::filesystem::path& entry) {
         std::filesystem::create_directories(entry.parent_path());
         WriteBytes(entry, "a file of some other program, long enough to hold a header");
     }},
    {"from another driver",
     [](GlProgramCacheTest& test, const std::filesystem::path&) {
         (void)test.Build(test.Cache("Some Vendor | Some GPU | OpenGL ES 3.0 9.9"));
     }},
    {"for other sources",
     [](GlProgramCacheTest& test, const std::filesystem::path&) {
         (void)test.Build(test.Cache(), kOtherFragment);
     }},
    {"a byte of the binary changed",
     [](GlProgramCacheTest& test, const std::filesystem::path& entry) {
         (void)test.Build(test.Cache());
         Flip(entry, 1);
     }},
    {"bytes past its end",
     [](GlProgramCacheTest& test, const std::filesystem::path& entry) {
         (void)test.Build(test.Cache());
         WriteBytes(entry, ReadBytes(entry.string()) + "tail");
     }},
};

INSTANTIATE_TEST_SUITE_P(Entries, GlProgramCacheDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& paramInfo) {
                             // gtest accepts letters, digits and underscores in a case's name,
                             // while the names above contain spaces.
                             return CaseName::Words(paramInfo.param.name);
                         });

TEST_F(GlProgramCacheTest, AFolderThatCannotBeMadeWarnsOnceAndProgramsStillBuild) {
    // A plain file already holds the folder's name, so creating the directory fails.
    WriteBytes(folder.Path() / "programs", "a file where the folder would be");
    const GlProgramCache cache = Cache();
    LogCapture log;
    EXPECT_TRUE(Linked(Build(cache)));
    // A second program under another name gives the same cache object another chance to warn.
    EXPECT_TRUE(Linked(GlProgram("Other", kVertex, kFragment, Backend().Context(), &cache)));
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(GlProgramCacheTest, ABackendFromAWarmCacheDrawsWhatOneFromSourceDraws) {
    const GlProgramCache cache = Cache();
    GameObject& quad = GameObject::Create("Quad");
    auto mesh = std::make_shared<Mesh>("Quad");
    // Spans -1 to 1 both ways, the whole orthographic view of a square target, so every pixel
    // compared belongs to the quad.
    mesh->SetVertices({{-1.f, -1.f, 0.f}, {-1.f, 1.f, 0.f}, {1.f, 1.f, 0.f}, {1.f, -1.f, 0.f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    quad.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto material = std::make_shared<Material>("M", "Unlit");
    material->SetColor("_Color", {0.2f, 0.6f, 0.4f, 1.f});
    quad.AddComponent<MeshRenderer>().SetMaterials({material});
    Camera& camera = MakeCamera(8, 8);
    auto capture = [&camera](const GlProgramCache& programs) {
        Graphics::InstallBackend<GlRenderBackend>(0, programs);
        return Capture(camera);
    };
    const Pixels fromSource = capture(GlProgramCache());
    (void)capture(cache);  // stores every program
    // Starts after the storing run, so it covers the warm one alone.
    LogCapture log;
    const Pixels fromCache = capture(cache);
    // Equality alone would also pass for two equally wrong images.
    EXPECT_TRUE(PixelNear(fromCache, 4, 4, {0.2f, 0.6f, 0.4f, 1.f}));
    EXPECT_EQ(fromCache.rgba, fromSource.rgba);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(std::filesystem::exists(cache.EntryPath("Surface")));
    EXPECT_TRUE(std::filesystem::exists(cache.EntryPath("Sky")));
}

}  // namespace
}  // namespace engine::testing
