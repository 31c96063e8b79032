/*
 * Compiles, links and holds the two shader programs. Both share one vertex shader and the same
 * attribute slots, so one vertex layout feeds either; they differ in the fragment shader. build()
 * needs a current context and yields both programs or neither. Each program stores its own
 * frame-size uniform, so setFrameSize() must follow a build and every change of target size.
 */
#include "backends/gles/GlesPrograms.h"

#include <GLES2/gl2.h>

#include <vector>

namespace gb {
namespace gles {
namespace {

// Maps frame pixels to clip space, with y counted up from the bottom. In an 800x600 frame,
// position (400, 150) becomes (400/800*2-1, 150/600*2-1) = (0, -0.5): centred across and a quarter
// of the way up.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_frameSize;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_frameSize * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture coordinates of large sheets need more than mediump's 10 bits where the device has it.
const char* const kTexturedFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// GLSL ES gives floats no default precision in fragment shaders, so the precision line is
// required. With no sampler here, this program's sampler location stays -1.
const char* const kSolidFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminator and is 0 when there is no log; the buffer of at
    // least one zero byte then yields an empty string.
    std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, GLsizei(text.size()), nullptr, text.data());
    else
        glGetShaderInfoLog(object, GLsizei(text.size()), nullptr, text.data());
    return text.data();
}

// Returns 0 with the reason in error when the shader does not compile; otherwise the caller owns
// the shader.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    if (!shader) {
        error = "glCreateShader failed";
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool link(const char* fragmentSource, GlesProgram& out, std::string& error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slot bindings take effect at the next link, so they must come before glLinkProgram.
    glBindAttribLocation(program, kPositionSlot, "a_position");
    glBindAttribLocation(program, kTexCoordSlot, "a_texCoord");
    glBindAttribLocation(program, kColorSlot, "a_color");
    glLinkProgram(program);
    // The program keeps what it needs; the shaders go with it when it is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // out is written only after a good link, so a failed program keeps id 0, which the other
    // methods read as "not there".
    out.id = program;
    out.frameSize = glGetUniformLocation(program, "u_frameSize");
    out.sampler = glGetUniformLocation(program, "u_texture");
    if (out.sampler >= 0) {
        // A uniform is set on the program in use. The value is a texture unit, not a texture name:
        // unit 0, the one the renderer keeps active.
        glUseProgram(program);
        glUniform1i(out.sampler, 0);
    }
    return true;
}

}  // namespace

bool GlesPrograms::build(std::string& error) {
    // Deletes earlier programs by id in the current context. If their context is gone, forget()
    // must be called first, or the old ids could hit objects of the new context.
    destroy();
    if (!link(kTexturedFragment, m_textured, error) || !link(kSolidFragment, m_solid, error)) {
        destroy();
        return false;
    }
    return true;
}

void GlesPrograms::destroy() {
    if (m_textured.id) glDeleteProgram(m_textured.id);
    if (m_solid.id) glDeleteProgram(m_solid.id);
    forget();
}

void GlesPrograms::setFrameSize(int width, int height) {
    for (const GlesProgram* p : {&m_textured, &m_solid}) {
        if (!p->id) continue;
        // Leaves one of the two programs in use, so a caller that remembers the current program
        // must forget it afterwards.
        glUseProgram(p->id);
        glUniform2f(p->frameSize, float(width), float(height));
    }
}

}  // namespace gles
}  // namespace gb
