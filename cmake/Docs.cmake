# The pictures and sounds of README.md and docs/, rendered from the built code: the editor into
# images (tools/docs, vantoro-docs), the Standalone app's menus and dialogs under Xvfb, and the
# factory presets' sounds through vantoro-render. `make docs` (target docs) writes them into
# docs/; the docs test (tests/docs) renders them again into its build folder and compares.
if(TARGET Vantoro_Standalone AND TARGET vantoro-render)
    add_subdirectory(tools/docs)

    set(VANTORO_MAKE_DOCS "${CMAKE_SOURCE_DIR}/tools/docs/make-docs.sh"
        "$<TARGET_FILE:vantoro-docs>" "$<TARGET_FILE:vantoro-render>" "$<TARGET_FILE:Vantoro_Standalone>")

    add_custom_target(docs
        COMMAND ${VANTORO_MAKE_DOCS} "${CMAKE_SOURCE_DIR}/docs"
        DEPENDS vantoro-docs vantoro-render Vantoro_Standalone
        COMMENT "Rendering the pictures and sounds of docs/"
        USES_TERMINAL
        VERBATIM)
endif()
