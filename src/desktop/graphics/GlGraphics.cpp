#include "desktop/graphics/GlGraphics.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

using namespace engine;

namespace desktop {
namespace {

using ClipVertex = DrawList::ClipVertex;

// Pictures are stored from their top row, hence the turned v.
constexpr std::string_view VERTEX_SHADER = R"(
attribute vec4 position;
attribute vec2 uv;
attribute vec2 uv2;
attribute vec4 color;
varying vec2 firstUv;
varying vec2 secondUv;
varying vec4 tint;
void main() {
    gl_Position = position;
    firstUv = vec2(uv.x, 1.0 - uv.y);
    secondUv = vec2(uv2.x, 1.0 - uv2.y);
    tint = color;
})";

// Keeps a picture sharp until it is shown at well under its size: the next level of mipmaps begins to be mixed in
// once it is shown at less than 2^BIAS (0.59) of its size, and is read alone at half that.
constexpr float BIAS = -0.75f;

// Each call's program multiplies in only what changes its colour: the tint unless every vertex is opaque white, and
// each picture that it draws with. The bias is left out where no picture has mipmaps, as it would change nothing.
constexpr std::string_view FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D first;
uniform sampler2D second;
varying vec2 firstUv;
varying vec2 secondUv;
varying vec4 tint;
#if IS_BIASED
#define SAMPLE(picture, uv) texture2D(picture, uv, BIAS)
#else
#define SAMPLE(picture, uv) texture2D(picture, uv)
#endif
void main() {
    vec4 color = vec4(1.0);
#if IS_TINTED
    color = tint;
#endif
#if HAS_FIRST
    color *= SAMPLE(first, firstUv);
#endif
#if HAS_SECOND
    color *= SAMPLE(second, secondUv);
#endif
    gl_FragColor = color;
})";

struct Attribute {
    const char* name;
    int size;
    GLenum type;
    std::size_t offset;
};

constexpr std::array<Attribute, 4> ATTRIBUTES{{{"position", 4, GL_FLOAT, offsetof(ClipVertex, position)},
                                               {"uv", 2, GL_FLOAT, offsetof(ClipVertex, uv)},
                                               {"uv2", 2, GL_FLOAT, offsetof(ClipVertex, uv2)},
                                               {"color", 4, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color)}}};

// What a call's program needs to know.
struct ProgramKey {
    bool hasFirst = false;
    bool hasSecond = false;
    bool isTinted = false;
    bool isBiased = false;

    std::size_t Index() const {
        return (hasFirst ? 1 : 0) + (hasSecond ? 2 : 0) + (isTinted ? 4 : 0) + (isBiased ? 8 : 0);
    }
};

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(ProgramKey key) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, std::string(VERTEX_SHADER));
    AttachShader(program, GL_FRAGMENT_SHADER,
                 fmt::format("#define HAS_FIRST {:d}\n#define HAS_SECOND {:d}\n#define IS_TINTED {:d}\n"
                             "#define IS_BIASED {:d}\n#define BIAS {:.2f}\n{}",
                             key.hasFirst, key.hasSecond, key.isTinted, key.isBiased, BIAS, FRAGMENT_SHADER));
    for (GLuint i = 0; i < ATTRIBUTES.size(); ++i)
        glBindAttribLocation(program, i, ATTRIBUTES[i].name);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason.data()));
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "second"), 1);
    return program;
}

bool DriverSays(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

Image ReadFramebuffer(int left, int bottom, int width, int height) {
    Image image{width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height)};
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

template <class T>
void Stream(GLenum target, const std::vector<T>& data) {
    glBufferData(target, std::ssize(data) * sizeof(T), data.data(), GL_STREAM_DRAW);
}

// OpenGL takes an offset into the bound buffer where it used to take a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL reads it back as a number
}

bool HasMasks(const DrawList& list) {
    return std::ranges::any_of(list.Batches(),
                               [](const DrawList::Batch& batch) { return batch.depth != DrawList::Depth::Ignore; });
}

void SetDepth(const DrawList::Batch& batch) {
    const bool isMask = batch.depth == DrawList::Depth::Write;
    (batch.depth == DrawList::Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
    glDepthMask(isMask);
    glColorMask(!isMask, !isMask, !isMask, !isMask);
    if (batch.clearsDepth)
        glClear(GL_DEPTH_BUFFER_BIT);
}

// Whether some triangle shows its picture small enough for the shader to read a smaller level of its mipmaps, as
// the driver judges it: by the longer of the steps that one pixel across and one pixel up take on the picture, in
// its own pixels. Elsewhere mipmaps change nothing, and without a graphics card they make each pixel dearer.
bool IsShownSmall(const DrawList& list, const DrawList::Batch& batch, Vector2 ClipVertex::*uv, Vector2 pictureSize,
                  Vector2 viewportSize) {
    const float longestStep = std::exp2(-BIAS);
    const auto vertex = [&](std::size_t i) -> const ClipVertex& {
        return list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]];
    };
    const auto at = [&](std::size_t i) {
        const ClipPoint& point = vertex(i).position;
        return std::pair(Vector2(point.x / point.w + 1, point.y / point.w + 1) * viewportSize / 2,
                         vertex(i).*uv * pictureSize);
    };
    for (std::size_t i = 0; i + 2 < batch.indexCount; i += 3) {
        if (vertex(i).position.w <= 0 || vertex(i + 1).position.w <= 0 || vertex(i + 2).position.w <= 0)
            continue; // partly behind the eye, and cut by the driver
        const auto [p0, t0] = at(i);
        const auto [p1, t1] = at(i + 1);
        const auto [p2, t2] = at(i + 2);
        const Vector2 e1 = p1 - p0;
        const Vector2 e2 = p2 - p0;
        const float area = e1.x * e2.y - e1.y * e2.x;
        if (std::abs(area) < 1e-6f)
            continue; // covers no pixel
        const Vector2 f1 = t1 - t0;
        const Vector2 f2 = t2 - t0;
        const Vector2 acrossStep = (f1 * e2.y - f2 * e1.y) / area;
        const Vector2 upStep = (f2 * e1.x - f1 * e2.x) / area;
        if (std::max(Dot(acrossStep, acrossStep), Dot(upStep, upStep)) > longestStep * longestStep)
            return true;
    }
    return false;
}

class GlTexture final : public DeviceTexture {
public:
    // Every level of mipmaps is made here, from the picture, rather than by the driver once a draw first needs them:
    // the software renderer holds on to a picture whose levels it has made itself, often until the game ends, long
    // after the picture is deleted. With a mipmapping filter set first, the driver makes room for all the levels at
    // once; made level by level, the room would move the picture into a new allocation, held twice for a moment.
    GlTexture(const Image& image, bool canMipmap) : width(image.width), height(image.height) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, canMipmap ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        Store(0, image);
        Image level;
        int index = 0;
        for (const Image* larger = &image; canMipmap && (larger->width > 1 || larger->height > 1); larger = &level) {
            level = larger->Halved(Image::OddSide::RoundedDown);
            Store(++index, level);
        }
        if (glGetError() != GL_NO_ERROR)
            LogError(fmt::format("The graphics driver refused a picture of {} x {}", width, height));
        Bind(Texture::Wrap::Clamp, false);
    }
    ~GlTexture() override { glDeleteTextures(1, &name); }

    void Bind(Texture::Wrap newWrap, bool usesMipmaps) {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        if (std::exchange(wrap, newWrap) == newWrap)
            return;
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    Vector2 Size() const { return Vector2(width, height); }

    Image ReadBack() const override {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        Image image = ReadFramebuffer(0, 0, width, height);
        glDeleteFramebuffers(1, &framebuffer);
        return image;
    }

private:
    static void Store(int level, const Image& image) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }

    GLuint name = 0;
    int width;
    int height;
    Texture::Wrap wrap = Texture::Wrap::Repeat; // as a new texture is
};

// The whole viewport, showing the whole of a picture of its size. Pictures are read from their top row (above).
constexpr std::array<ClipVertex, 4> WHOLE_VIEWPORT{{{{-1, -1}, {0, 1}, {}, {255, 255, 255, 255}},
                                                    {{1, -1}, {1, 1}, {}, {255, 255, 255, 255}},
                                                    {{-1, 1}, {0, 0}, {}, {255, 255, 255, 255}},
                                                    {{1, 1}, {1, 0}, {}, {255, 255, 255, 255}}}};

void PointAttributesAt(std::size_t firstVertex) {
    for (GLuint i = 0; i < ATTRIBUTES.size(); ++i)
        glVertexAttribPointer(i, ATTRIBUTES[i].size, ATTRIBUTES[i].type, ATTRIBUTES[i].type != GL_FLOAT,
                              sizeof(ClipVertex),
                              BufferOffset(firstVertex * sizeof(ClipVertex) + ATTRIBUTES[i].offset));
}

} // namespace

// A picture the size of the viewport with a depth buffer of its own, which a frame with masks is drawn into.
class GlGraphics::MaskedFrame {
public:
    MaskedFrame(int width, int height, bool hasDeepDepth) : width(width), height(height) {
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Shown pixel for pixel, so that nothing is mixed with its neighbours.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, hasDeepDepth ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16, width,
                              height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            LogError(fmt::format("The graphics driver cannot draw masks into a picture of {} x {}", width, height));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~MaskedFrame() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &picture);
    }
    MaskedFrame(const MaskedFrame&) = delete;
    MaskedFrame& operator=(const MaskedFrame&) = delete;

    bool HasSize(int newWidth, int newHeight) const { return width == newWidth && height == newHeight; }
    void DrawInto() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    void BindPicture() const { glBindTexture(GL_TEXTURE_2D, picture); }

private:
    GLuint picture = 0;
    GLuint depth = 0;
    GLuint framebuffer = 0;
    int width;
    int height;
};

GlGraphics::GlGraphics()
    : isSoftware(DriverSays(GL_RENDERER, "llvmpipe") || DriverSays(GL_RENDERER, "softpipe")),
      canMipmap(DriverSays(GL_EXTENSIONS, "GL_OES_texture_npot")),
      hasDeepDepth(DriverSays(GL_EXTENSIONS, "GL_OES_depth24")) {
    for (const bool hasFirst : {false, true})
        for (const bool hasSecond : {false, true})
            for (const bool isTinted : {false, true})
                for (const bool isBiased : {false, true}) {
                    const ProgramKey key{hasFirst, hasSecond, isTinted, isBiased};
                    programs[key.Index()] = BuildProgram(key);
                }

    glGenBuffers(1, &wholeViewportBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, wholeViewportBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(WHOLE_VIEWPORT), WHOLE_VIEWPORT.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint i = 0; i < ATTRIBUTES.size(); ++i)
        glEnableVertexAttribArray(i);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

GlGraphics::~GlGraphics() {
    maskedFrame.reset();
    glDeleteBuffers(1, &wholeViewportBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    for (const GLuint program : programs)
        glDeleteProgram(program);
}

int GlGraphics::HalvingsFor(float shownScale) {
    int halvings = 0;
    for (float scale = shownScale; scale > 0 && scale < std::exp2(BIAS); scale *= 2)
        ++halvings;
    return halvings;
}

void GlGraphics::SetViewport(Vector2 surfaceSize, const Rect& area, float shownScale) {
    halvings = HalvingsFor(shownScale);
    left = RoundToInt(area.x);
    bottom = RoundToInt(area.y);
    width = RoundToInt(area.width);
    height = RoundToInt(area.height);
    hasBars = width < RoundToInt(surfaceSize.x) || height < RoundToInt(surfaceSize.y);
    glViewport(left, bottom, width, height);
    glScissor(left, bottom, width, height);
}

void GlGraphics::Draw(const DrawList& list) {
    for (const Texture* texture : list.CoveredTextures())
        texture->UploadedTo(*this); // it will be drawn as soon as the cover goes
    Stream(GL_ARRAY_BUFFER, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    if (HasMasks(list)) {
        DrawMasked(list);
        return;
    }
    ClearTo(list.Background(), hasBars);
    for (const DrawList::Batch& batch : list.Batches())
        DrawBatch(list, batch);
}

Image GlGraphics::Capture() {
    Image image = ReadFramebuffer(left, bottom, width, height);
    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (Color32& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

std::unique_ptr<DeviceTexture> GlGraphics::Upload(const Image& premultiplied) {
    return std::make_unique<GlTexture>(premultiplied, canMipmap);
}

// The window has no depth buffer: without a graphics card, every pixel of every frame costs more with one, even where
// nothing tests it. A frame with masks is drawn into a picture that has one, and then shown as it stands.
void GlGraphics::DrawMasked(const DrawList& list) {
    if (!maskedFrame || !maskedFrame->HasSize(width, height)) {
        maskedFrame.reset(); // the old one's memory is free for the new
        maskedFrame = std::make_unique<MaskedFrame>(width, height, hasDeepDepth);
    }
    maskedFrame->DrawInto();
    glViewport(0, 0, width, height);
    ClearTo(list.Background(), false);
    for (const DrawList::Batch& batch : list.Batches())
        DrawBatch(list, batch);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(left, bottom, width, height);
    if (hasBars)
        ClearTo(Color::Black(), false);
    glDisable(GL_DEPTH_TEST);
    glColorMask(true, true, true, true);
    glDisable(GL_BLEND);
    glUseProgram(programs[ProgramKey{.hasFirst = true}.Index()]);
    glActiveTexture(GL_TEXTURE0);
    maskedFrame->BindPicture();
    glBindBuffer(GL_ARRAY_BUFFER, wholeViewportBuffer);
    PointAttributesAt(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(WHOLE_VIEWPORT.size()));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
}

void GlGraphics::ClearTo(Color color, bool withBars) {
    glColorMask(true, true, true, true);
    if (withBars) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlGraphics::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
    SetDepth(batch);
    const bool secondUsesMipmaps = Bind(list, batch, 1, &ClipVertex::uv2);
    const bool firstUsesMipmaps = Bind(list, batch, 0, &ClipVertex::uv);
    const ProgramKey key{.hasFirst = batch.texture != nullptr,
                         .hasSecond = batch.secondTexture != nullptr,
                         .isTinted = batch.isTinted,
                         .isBiased = firstUsesMipmaps || secondUsesMipmaps};
    glUseProgram(programs[key.Index()]);
    PointAttributesAt(batch.firstVertex);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint16_t)));
}

bool GlGraphics::Bind(const DrawList& list, const DrawList::Batch& batch, int unit, Vector2 ClipVertex::*uv) {
    const Texture* texture = unit == 0 ? batch.texture : batch.secondTexture;
    if (!texture)
        return false;
    glActiveTexture(GL_TEXTURE0 + unit);
    auto& uploaded = static_cast<GlTexture&>(texture->UploadedTo(*this));
    const bool usesMipmaps = canMipmap && texture->allowsMipmaps &&
                             (!isSoftware || IsShownSmall(list, batch, uv, uploaded.Size(), Vector2(width, height)));
    uploaded.Bind(texture->wrap, usesMipmaps);
    return usesMipmaps;
}

} // namespace desktop
