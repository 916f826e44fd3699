# The ThreadSanitizer tree compiles everything, JUCE included, with -fsanitize=thread, so
# that races between the editor-facing calls and processBlock are reported wherever they are.
if(VANTORO_TSAN)
    add_compile_options(-fsanitize=thread -g -O1)
    add_link_options(-fsanitize=thread)
endif()
