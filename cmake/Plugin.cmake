# The plug-in: one shared-code static library (target Vantoro) plus the format
# wrappers JUCE builds around it. Tests, benchmarks and tools link the same library.
if(APPLE)
    set(VANTORO_FORMATS AU VST3)
elseif(VANTORO_ASAN)
    # The sanitizer tree builds only the format a test loads (the LV2, in an outside host).
    set(VANTORO_FORMATS LV2)
else()
    set(VANTORO_FORMATS VST3 LV2 Standalone)
endif()

# The company's web address: JUCE's plug-in metadata and the editor's web link both use it.
set(VANTORO_COMPANY_WEBSITE "https://velmora.audio")

# The LV2 URI is the plug-in's permanent identity: never change it.
set(VANTORO_LV2_URI "https://velmora.audio/plugins/vantoro")

juce_add_plugin(Vantoro
    PRODUCT_NAME "Vantoro"
    COMPANY_NAME "Velmora"
    COMPANY_WEBSITE "${VANTORO_COMPANY_WEBSITE}"
    BUNDLE_ID "audio.velmora.vantoro"
    PLUGIN_MANUFACTURER_CODE Vlmr
    PLUGIN_CODE Vntr
    DESCRIPTION "Stereo tempo-synced delay"
    FORMATS ${VANTORO_FORMATS}
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS FALSE
    VST3_CATEGORIES Fx Delay
    AU_MAIN_TYPE kAudioUnitType_Effect
    AU_EXPORT_PREFIX VantoroAU
    LV2URI "${VANTORO_LV2_URI}"
    COPY_PLUGIN_AFTER_BUILD FALSE)

target_compile_definitions(Vantoro
    PUBLIC
        # Debian's JUCE 7.0.5 ignores LV2URI above; without this hosts cannot load the LV2.
        JucePlugin_LV2URI="${VANTORO_LV2_URI}"
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_USE_MP3AUDIOFORMAT=0
        JUCE_USE_LAME_AUDIO_FORMAT=0
        JUCE_USE_WINDOWS_MEDIA_FORMAT=0)

target_include_directories(Vantoro PUBLIC "${CMAKE_SOURCE_DIR}")

target_link_libraries(Vantoro
    PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_plugin_client
        juce::juce_dsp
        juce::juce_gui_extra
        PkgConfig::VANTORO_IMAGE_LIBS
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)

# Sample arithmetic must match the engine's grouping exactly: no fused multiply-adds.
target_compile_options(Vantoro PUBLIC -ffp-contract=off)
