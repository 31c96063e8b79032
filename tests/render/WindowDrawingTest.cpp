// Which way a window is drawn, from what the display's accelerated renderer reports.
#include <gtest/gtest.h>

#include "backends/sdl/WindowDrawing.h"

namespace {

using gb::sdl::WindowDrawing;

TEST(WindowDrawing, ASoftwareGlIsNotAcceleration) {
    struct Case {
        const char* renderer;
        const char* glRenderer;
        WindowDrawing expected;
    };
    const Case cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.7, 256 bits)", WindowDrawing::SoftwareSurface},
        {"opengles2", "llvmpipe (LLVM 15.0.6, 128 bits)", WindowDrawing::SoftwareSurface},
        {"opengl", "softpipe", WindowDrawing::SoftwareSurface},
        {"opengl", "Software Rasterizer", WindowDrawing::SoftwareSurface},
        {"opengl", "zink (llvmpipe (LLVM 15.0.6, 256 bits))", WindowDrawing::SoftwareSurface},
        {"opengl", "D3D12 (Microsoft Basic Render Driver)", WindowDrawing::SoftwareSurface},
        {"opengl", "Google SwiftShader", WindowDrawing::SoftwareSurface},
        // A virtual machine's GPU hands the work to the host's; its name mentions LLVM.
        {"opengl", "SVGA3D; build: RELEASE;  LLVM;", WindowDrawing::Accelerated},
        {"opengl", "NVIDIA GeForce RTX 3060/PCIe/SSE2", WindowDrawing::Accelerated},
        {"opengl", "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)",
         WindowDrawing::Accelerated},
        {"opengles2", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", WindowDrawing::Accelerated},
        {"opengl", "virgl (Mesa Intel(R) Xe Graphics)", WindowDrawing::Accelerated},
        {"opengl", "", WindowDrawing::SoftwareSurface},    // a GL that names nothing
        {"direct3d11", "", WindowDrawing::Accelerated},    // not GL: no name to ask
        {"software", "", WindowDrawing::SoftwareSurface},  // SDL's own software renderer
        {"", "", WindowDrawing::SoftwareSurface},          // no accelerated renderer at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renderer) + " / " + c.glRenderer);
        EXPECT_EQ(gb::sdl::chooseWindowDrawing({c.renderer, c.glRenderer}), c.expected);
    }
}

}  // namespace
