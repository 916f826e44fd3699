# vantoro_use_gui_test_main (target): gives a GoogleTest program that creates components a
# main() that keeps JUCE's message manager alive, and the window-manager atoms a bare X server
# lacks (BareXServer.cpp). The test tree and the ThreadSanitizer tree both use it.
find_package(X11 REQUIRED)

function(vantoro_use_gui_test_main target)
    target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support/GuiTestMain.cpp"
                                     "${CMAKE_SOURCE_DIR}/tests/support/BareXServer.cpp")
    target_link_libraries(${target} PRIVATE GTest::gtest X11::X11)
endfunction()
