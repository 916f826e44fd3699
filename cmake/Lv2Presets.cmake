# The factory presets in the LV2 bundle: tools/lv2-presets writes them each time the bundle is
# built, from the same factory table and state writer the plug-in uses, so the two never differ.
# (A post-build step belongs to the directory that made the target: this one.)
if(TARGET Vantoro_LV2)
    add_subdirectory(tools/lv2-presets)
    add_dependencies(Vantoro_LV2 vantoro-lv2-presets)
    # A new build of the tool links the bundle again, so that its step below runs again.
    set_property(TARGET Vantoro_LV2 APPEND PROPERTY LINK_DEPENDS "$<TARGET_FILE:vantoro-lv2-presets>")
    # After JUCE's own post-build step, which writes manifest.ttl with one unnamed program preset.
    add_custom_command(TARGET Vantoro_LV2 POST_BUILD
        COMMAND vantoro-lv2-presets "$<TARGET_FILE_DIR:Vantoro_LV2>"
        VERBATIM)
endif()
