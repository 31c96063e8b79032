# The activity's Java compiled against the compile-only stand-ins of android.*, and its
# natives and static methods checked against the library (android/check-activity).
find_program(GB_JAVA_COMPILER javac PATHS /usr/lib/jvm/default-java/bin NO_DEFAULT_PATH)
find_program(GB_PYTHON3 python3)
find_program(GB_NM nm)
if(GB_JAVA_COMPILER AND GB_PYTHON3 AND GB_NM AND TARGET glimmerbounce_shared)
  get_filename_component(_jdk_bin "${GB_JAVA_COMPILER}" DIRECTORY)
  add_test(NAME android.activity
    COMMAND "${GB_PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/check-activity"
      "$<TARGET_FILE:glimmerbounce_shared>" "${CMAKE_BINARY_DIR}/android-activity")
  set_tests_properties(android.activity PROPERTIES
    ENVIRONMENT "PATH=${_jdk_bin}:$ENV{PATH}" TIMEOUT 120)
endif()
