# The embedded artwork is rendered from code at build time: tools/artwork draws the knob
# strip, the device picture and the floor texture into the build tree, and juceaide turns the
# PNGs into sources compiled into the plug-in.
#
# VANTORO_ARTWORK_FROM names a folder another tree of this checkout has already rendered. The
# renders are the same in every tree (fixed seeds), so the sanitizer trees take the release
# tree's instead of building the generator and running it again under their checks.
set(VANTORO_ARTWORK_FROM "" CACHE PATH "Folder of artwork rendered by another build tree (empty: render it here)")

if(VANTORO_ARTWORK_FROM)
    set(VANTORO_ARTWORK_DIR "${VANTORO_ARTWORK_FROM}")
else()
    add_subdirectory(tools/artwork)
    set(VANTORO_ARTWORK_DIR "${CMAKE_BINARY_DIR}/artwork")
endif()

set(VANTORO_ARTWORK_FILES)
foreach(frame RANGE 0 300)
    string(LENGTH "${frame}" digits)
    math(EXPR padding "3 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    list(APPEND VANTORO_ARTWORK_FILES "${VANTORO_ARTWORK_DIR}/knob_${zeros}${frame}.png")
endforeach()
list(APPEND VANTORO_ARTWORK_FILES "${VANTORO_ARTWORK_DIR}/device.png" "${VANTORO_ARTWORK_DIR}/floor.png")

if(NOT VANTORO_ARTWORK_FROM)
    add_custom_command(OUTPUT ${VANTORO_ARTWORK_FILES}
        COMMAND vantoro-artwork "${VANTORO_ARTWORK_DIR}"
        DEPENDS vantoro-artwork
        COMMENT "Rendering the artwork"
        VERBATIM)
endif()

# The sources juceaide writes, one per image plus the header. This is juce_add_binary_data's
# step, except that the input list is rewritten only when it changes (so configuring again
# leaves a built tree up to date) and the step announces itself in one line instead of naming
# all 304 outputs.
set(artworkSourceDir "${CMAKE_BINARY_DIR}/juce_binarydata_VantoroArtwork/JuceLibraryCode")
set(artworkSources)
list(LENGTH VANTORO_ARTWORK_FILES artworkCount)
foreach(index RANGE 1 ${artworkCount})
    list(APPEND artworkSources "${artworkSourceDir}/BinaryData${index}.cpp")
endforeach()
list(APPEND artworkSources "${artworkSourceDir}/VantoroArtwork.h")

list(JOIN VANTORO_ARTWORK_FILES "\n" artworkList)
file(CONFIGURE OUTPUT "${artworkSourceDir}/input_file_list" CONTENT "${artworkList}\n" @ONLY)

add_custom_command(OUTPUT ${artworkSources}
    COMMAND juce::juceaide binarydata VantoroArtwork VantoroArtwork.h "${artworkSourceDir}" "${artworkSourceDir}/input_file_list"
    DEPENDS "${artworkSourceDir}/input_file_list" ${VANTORO_ARTWORK_FILES}
    COMMENT "Embedding the artwork"
    VERBATIM)

add_library(VantoroArtwork STATIC ${artworkSources})
target_include_directories(VantoroArtwork INTERFACE "${artworkSourceDir}")
target_compile_features(VantoroArtwork PRIVATE cxx_std_17)
set_target_properties(VantoroArtwork PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(Vantoro PRIVATE VantoroArtwork)
