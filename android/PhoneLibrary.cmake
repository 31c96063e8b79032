# libglimmerbounce.so for the phone: the engine, the game, the host bridge, the OpenGL ES 2
# renderer and the image decoder, with none of the desktop's SDL, cairo or tests. The NDK's
# CMake comes here from the top CMakeLists.txt (ANDROID is set by its toolchain file), as
# android/app/build.gradle runs it; -DGB_PHONE_LIBRARY=ON builds the same set with the host's
# compiler, which checks that it needs nothing from the desktop.
#
# Box2D, jsoncpp, tinyxml2 and SQLite come from GB_PHONE_DEPS/<ABI> (android/build-deps builds
# them for each ABI from Debian's sources); stb_image.h from GB_STB_INCLUDE_DIR (Debian's
# libstb-dev on the machine that builds).
set(GB_PHONE_DEPS "${CMAKE_CURRENT_LIST_DIR}/deps" CACHE PATH
    "Prefix of the dependencies built for the phone, one folder per ABI")
if(ANDROID)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${GB_PHONE_DEPS}/${ANDROID_ABI}")
  list(PREPEND CMAKE_PREFIX_PATH "${GB_PHONE_DEPS}/${ANDROID_ABI}")
endif()

find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(jsoncpp REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(SQLite3 REQUIRED)
if(NOT TARGET JsonCpp::JsonCpp)
  # A jsoncpp built from its own sources names its static target so.
  add_library(JsonCpp::JsonCpp ALIAS jsoncpp_static)
endif()
find_path(GB_STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH)
if(NOT GB_STB_INCLUDE_DIR)
  message(FATAL_ERROR "stb_image.h not found: install libstb-dev or set GB_STB_INCLUDE_DIR")
endif()

add_subdirectory(engine)
add_subdirectory(Classes)

set(_root "${CMAKE_CURRENT_LIST_DIR}/..")
add_library(gbphonedrawing STATIC
  "${_root}/backends/gles/GlesRenderer.cpp"
  "${_root}/backends/gles/GlesPrograms.cpp"
  "${_root}/backends/stb/StbImageCodec.cpp")
target_include_directories(gbphonedrawing PUBLIC "${_root}")
target_include_directories(gbphonedrawing SYSTEM PRIVATE "${GB_STB_INCLUDE_DIR}")
target_link_libraries(gbphonedrawing PUBLIC gbengine GLESv2 PRIVATE gb_warnings)

# Every host file but the desktop's own stand-ins of the window loop (there are none in host/:
# the desktop host backend only logs, and serves the phone's library unused).
file(GLOB _host_srcs CONFIGURE_DEPENDS "${_root}/host/*.cpp")
add_library(glimmerbounce SHARED ${_host_srcs} "${_root}/app/libglimmerbounce/LibraryLoad.cpp")
target_include_directories(glimmerbounce PRIVATE "${_root}/host")
if(ANDROID)
  target_link_libraries(glimmerbounce PRIVATE log android)
else()
  find_package(JNI REQUIRED)
  target_include_directories(glimmerbounce PRIVATE ${JNI_INCLUDE_DIRS})
endif()
target_link_libraries(glimmerbounce PRIVATE
  -Wl,--whole-archive gbgame -Wl,--no-whole-archive
  gbphonedrawing gbengine gb_warnings)
