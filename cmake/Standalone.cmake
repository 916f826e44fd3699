# The Standalone app as a desktop user meets it: installed as `vantoro`, with the app icon that
# the artwork generator draws at the icon theme's sizes, and that same icon on its window.
# JUCE's standalone application gives no way to set a window icon, so the app runs its own
# application class (tools/standalone/StandaloneApp.cpp), which is JUCE's plus the icon.

# The program's name on disk: command names are lower case.
set_target_properties(Vantoro_Standalone PROPERTIES OUTPUT_NAME vantoro)

# The icon theme folder the generator draws: hicolor/<N>x<N>/apps/vantoro.png per size.
set(VANTORO_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(VANTORO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VANTORO_ICON_FILES)
foreach(size IN LISTS VANTORO_ICON_SIZES)
    list(APPEND VANTORO_ICON_FILES "${VANTORO_ICON_DIR}/hicolor/${size}x${size}/apps/vantoro.png")
endforeach()

add_custom_command(OUTPUT ${VANTORO_ICON_FILES}
    COMMAND vantoro-artwork --icons "${VANTORO_ICON_DIR}" ${VANTORO_ICON_SIZES}
    DEPENDS vantoro-artwork
    COMMENT "Drawing the app icon"
    VERBATIM)
add_custom_target(vantoro-icons ALL DEPENDS ${VANTORO_ICON_FILES})

# The window carries the 64-pixel drawing: large enough for task bars and window switchers,
# small enough for the window property X11 keeps it in. juceaide embeds it, as it does the
# artwork (cmake/Artwork.cmake), rebuilding when the drawing changes.
set(windowIcon "${VANTORO_ICON_DIR}/hicolor/64x64/apps/vantoro.png")
set(iconSourceDir "${CMAKE_BINARY_DIR}/juce_binarydata_VantoroIcon/JuceLibraryCode")
set(iconSources "${iconSourceDir}/BinaryData1.cpp" "${iconSourceDir}/VantoroIcon.h")
file(CONFIGURE OUTPUT "${iconSourceDir}/input_file_list" CONTENT "${windowIcon}\n" @ONLY)

add_custom_command(OUTPUT ${iconSources}
    COMMAND juce::juceaide binarydata VantoroIcon VantoroIcon.h "${iconSourceDir}" "${iconSourceDir}/input_file_list"
    DEPENDS "${iconSourceDir}/input_file_list" "${windowIcon}"
    COMMENT "Embedding the window icon"
    VERBATIM)

add_library(VantoroIcon STATIC ${iconSources})
target_include_directories(VantoroIcon INTERFACE "${iconSourceDir}")
target_compile_features(VantoroIcon PRIVATE cxx_std_17)

target_sources(Vantoro_Standalone PRIVATE "${CMAKE_SOURCE_DIR}/tools/standalone/StandaloneApp.cpp")
target_compile_definitions(Vantoro_Standalone PRIVATE JUCE_USE_CUSTOM_PLUGIN_STANDALONE_APP=1)
target_link_libraries(Vantoro_Standalone PRIVATE VantoroIcon)
