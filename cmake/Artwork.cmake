# The embedded artwork is rendered from code at build time: tools/artwork draws the knob
# strip, the device picture and the floor texture into the build tree, and the PNGs are
# compiled into the plug-in with juce_add_binary_data.
add_subdirectory(tools/artwork)

set(VANTORO_ARTWORK_DIR "${CMAKE_BINARY_DIR}/artwork")
set(VANTORO_ARTWORK_FILES)
file(MAKE_DIRECTORY "${VANTORO_ARTWORK_DIR}")
foreach(frame RANGE 0 300)
    string(LENGTH "${frame}" digits)
    math(EXPR padding "3 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    list(APPEND VANTORO_ARTWORK_FILES "${VANTORO_ARTWORK_DIR}/knob_${zeros}${frame}.png")
endforeach()
list(APPEND VANTORO_ARTWORK_FILES "${VANTORO_ARTWORK_DIR}/device.png" "${VANTORO_ARTWORK_DIR}/floor.png")

# juce_add_binary_data checks at configure time that its inputs exist; empty placeholders
# satisfy it and are older than the generator, so the first build replaces them.
foreach(file IN LISTS VANTORO_ARTWORK_FILES)
    if(NOT EXISTS "${file}")
        file(TOUCH "${file}")
    endif()
endforeach()

add_custom_command(OUTPUT ${VANTORO_ARTWORK_FILES}
    COMMAND vantoro-artwork "${VANTORO_ARTWORK_DIR}"
    DEPENDS vantoro-artwork
    COMMENT "Rendering the artwork"
    VERBATIM)

juce_add_binary_data(VantoroArtwork
    NAMESPACE VantoroArtwork
    HEADER_NAME VantoroArtwork.h
    SOURCES ${VANTORO_ARTWORK_FILES})

# The encoder step only depends on its list of inputs; make it wait for the rendered files.
add_custom_command(OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_VantoroArtwork/JuceLibraryCode/BinaryData1.cpp"
    APPEND DEPENDS ${VANTORO_ARTWORK_FILES})

set_target_properties(VantoroArtwork PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(Vantoro PRIVATE VantoroArtwork)
