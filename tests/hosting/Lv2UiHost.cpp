/*
 * Hosts an LV2 plug-in and its X11 UI inside the test process. The Impl constructor opens an X
 * display and a top-level window, instantiates the plug-in through lilv, loads the UI binary with
 * dlopen and embeds the UI's window in the host window, then starts an audio thread. That thread
 * runs the plug-in in fixed blocks under the processing mutex and counts StateChanged objects on
 * the atom output. state() and restore() take the same mutex, so they never overlap a run. run()
 * pumps the host's X events, keeps the keysyms of key presses and calls the UI's idle interface.
 */
#include "Lv2UiHost.h"

#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/instance-access/instance-access.h>
#include <lv2/options/options.h>
#include <lv2/state/state.h>
#include <lv2/ui/ui.h>
#include <lv2/urid/urid.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace
{
// Passed to lilv_plugin_instantiate as the plug-in's sample rate.
constexpr double sampleRate = 48000.0;
// Frames per lilv_instance_run call, the length of each audio buffer, and the maxBlockLength
// option given to the plug-in.
constexpr uint32_t blockSize = 256;
// Size in bytes of each atom port buffer, also announced as the sequenceSize option.
constexpr uint32_t atomCapacity = 65536;

/** URIs to numbers, from any thread, as LV2 asks of a host. */
struct UridMap
{
    // Guards the table, because the URID map callback may be called from the UI, the audio thread
    // and the plug-in at once.
    std::mutex lock;
    std::vector<std::string> uris;
    LV2_URID_Map feature { this, &UridMap::map };

    // The search is linear and the ID is the index plus one, so 0 is never handed out. For
    // example, "a" maps to 1, "b" to 2, and "a" again to 1.
    static LV2_URID map (LV2_URID_Map_Handle handle, const char* uri)
    {
        auto& self = *static_cast<UridMap*> (handle);
        const std::lock_guard<std::mutex> guard (self.lock);
        for (size_t i = 0; i < self.uris.size(); ++i)
            if (self.uris[i] == uri)
                return static_cast<LV2_URID> (i + 1);
        self.uris.emplace_back (uri);
        return static_cast<LV2_URID> (self.uris.size());
    }

    // Lets host code map URIs directly, as in urids (LV2_ATOM__Int).
    LV2_URID operator() (const char* uri) { return map (this, uri); }
};

/** The properties a plug-in stores when the host saves its state. */
struct StoredProperties
{
    // A key of 0 means nothing has been stored yet; restore() checks it to decide whether to save
    // first.
    LV2_URID key = 0, type = 0;
    std::string value;

    // Each call overwrites the previous one, so after a save only the last property the plug-in
    // stored is kept; the flags argument is ignored.
    static LV2_State_Status store (LV2_State_Handle handle, uint32_t key, const void* value, size_t size, uint32_t type, uint32_t)
    {
        auto& self = *static_cast<StoredProperties*> (handle);
        self.key = key;
        self.type = type;
        self.value.assign (static_cast<const char*> (value), size);
        return LV2_STATE_SUCCESS;
    }

    // Answers only for the key that was last stored, returning nullptr for any other key, and
    // always reports the value as POD and portable.
    static const void* retrieve (LV2_State_Handle handle, uint32_t key, size_t* size, uint32_t* type, uint32_t* flags)
    {
        auto& self = *static_cast<StoredProperties*> (handle);
        if (key != self.key)
            return nullptr;
        *size = self.value.size();
        *type = self.type;
        *flags = LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE;
        // Points into value, so it stays valid only while this object lives and value is not
        // changed.
        return self.value.data();
    }
};
} // namespace

struct Lv2UiHost::Impl
{
    std::string error;
    UridMap urids;

    LilvWorld* world = nullptr;
    const LilvPlugin* plugin = nullptr;
    LilvInstance* instance = nullptr;

    // Four buffers of blockSize floats, shared by all audio ports in turn: a fifth audio port is
    // connected to the first buffer again.
    std::vector<float> audio[4] { std::vector<float> (blockSize), std::vector<float> (blockSize), std::vector<float> (blockSize),
                                  std::vector<float> (blockSize) };
    // One float per port, indexed by port index; non-audio, non-atom ports read and write their
    // slot.
    std::vector<float> controls;
    // Atoms are 8-byte aligned in LV2, so both buffers start on an 8-byte boundary.
    alignas (8) uint8_t atomIn[atomCapacity] {};
    alignas (8) uint8_t atomOut[atomCapacity] {};
    // Set only after every setup step succeeds; the audio loop stops once it turns false.
    std::atomic<bool> running { false };
    // Written by the audio thread and read from the test thread, hence atomic.
    std::atomic<int> stateChanged { 0 };
    std::mutex processing; // held by the audio thread around each run, and by a state save or restore
    std::thread audioThread;

    Display* display = nullptr;
    Window host = 0, focusProxy = 0, pluginWindow = 0;
    // Filled by run() and emptied by takeKeysReceived().
    std::vector<unsigned long> keys;

    void* uiLibrary = nullptr;
    const LV2UI_Descriptor* uiDescriptor = nullptr;
    LV2UI_Handle ui = nullptr;
    const LV2UI_Idle_Interface* idle = nullptr;
    // The handle is this Impl, so resizeHost can reach the display and the host window.
    LV2UI_Resize resize { this, &Impl::resizeHost };

    Focus focus;

    // Stops at the first failing step, which leaves error set and no audio thread running.
    Impl (const std::string& uri, Focus where) : focus (where)
    {
        if (! openDisplay() || ! instantiate (uri) || ! openUi (uri))
            return;

        running = true;
        audioThread = std::thread ([this] { runAudio(); });
    }

    // The UI is cleaned up before the instance it was given access to is freed, and the audio
    // thread is joined before deactivate so no run overlaps it.
    ~Impl()
    {
        if (ui != nullptr)
            uiDescriptor->cleanup (ui);
        running = false;
        if (audioThread.joinable())
            audioThread.join();
        if (instance != nullptr)
        {
            lilv_instance_deactivate (instance);
            lilv_instance_free (instance);
        }
        if (uiLibrary != nullptr)
            dlclose (uiLibrary);
        if (world != nullptr)
            lilv_world_free (world);
        if (display != nullptr)
        {
            XDestroyWindow (display, host);
            XCloseDisplay (display);
        }
    }

    // Returns false so a caller can write return fail (...).
    bool fail (const std::string& message)
    {
        error = message;
        return false;
    }

    bool openDisplay()
    {
        // Without a window manager JUCE's windows ask for properties whose atoms do not exist
        // yet; a plug-in relies on the host's handler to ignore such errors, as hosts do.
        XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
        display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return fail ("cannot open the display");

        const auto root = DefaultRootWindow (display);
        // The host window is a direct child of the root window, 1101 by 540 pixels.
        host = XCreateSimpleWindow (display, root, 0, 0, 1101, 540, 0, 0, 0);
        XSelectInput (display, host, KeyPressMask | StructureNotifyMask);
        // A window outside the plug-in's, for the focus beside it: keys typed while the pointer
        // is over the plug-in's window come here, unless that window takes the focus.
        focusProxy = XCreateWindow (display, host, -1, -1, 1, 1, 0, CopyFromParent, InputOnly, nullptr, 0, nullptr);
        XSelectInput (display, focusProxy, KeyPressMask);
        XMapWindow (display, focusProxy);
        XMapWindow (display, host);

        // Blocks until the host window's MapNotify arrives, discarding other structure events, so
        // the window is mapped before the UI is embedded in it.
        for (XEvent event; XWindowEvent (display, host, StructureNotifyMask, &event), event.type != MapNotify;)
        {
        }
        return true;
    }

    bool instantiate (const std::string& uri)
    {
        world = lilv_world_new();
        lilv_world_load_all (world);
        LilvNode* uriNode = lilv_new_uri (world, uri.c_str());
        plugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world), uriNode);
        lilv_node_free (uriNode);
        if (plugin == nullptr)
            return fail ("no plug-in " + uri + " on LV2_PATH");

        // Static, so the values the option entries point at outlive this call.
        static const int32_t maxBlock = blockSize, sequenceSize = atomCapacity;
        const LV2_Options_Option options[] = {
            { LV2_OPTIONS_INSTANCE, 0, urids (LV2_BUF_SIZE__maxBlockLength), sizeof (int32_t), urids (LV2_ATOM__Int), &maxBlock },
            { LV2_OPTIONS_INSTANCE, 0, urids (LV2_BUF_SIZE__sequenceSize), sizeof (int32_t), urids (LV2_ATOM__Int), &sequenceSize },
            { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
        };
        const LV2_Feature mapFeature { LV2_URID__map, &urids.feature },
            optionsFeature { LV2_OPTIONS__options, const_cast<LV2_Options_Option*> (options) },
            boundedFeature { LV2_BUF_SIZE__boundedBlockLength, nullptr };
        const LV2_Feature* features[] = { &mapFeature, &optionsFeature, &boundedFeature, nullptr };

        instance = lilv_plugin_instantiate (plugin, sampleRate, features);
        if (instance == nullptr)
            return fail ("cannot instantiate " + uri);

        // One slot per port, filled with each port's default value from the plug-in's data.
        controls.assign (lilv_plugin_get_num_ports (plugin), 0.0f);
        lilv_plugin_get_port_ranges_float (plugin, nullptr, nullptr, controls.data());
        LilvNode* audioClass = lilv_new_uri (world, LV2_CORE__AudioPort);
        LilvNode* atomClass = lilv_new_uri (world, LV2_ATOM__AtomPort);
        LilvNode* inputClass = lilv_new_uri (world, LV2_CORE__InputPort);
        int audioPorts = 0;
        // Every port is connected before activation: audio ports to the shared buffers, atom
        // inputs to atomIn, other atom ports to atomOut, and all remaining ports to their own
        // controls slot.
        for (uint32_t p = 0; p < lilv_plugin_get_num_ports (plugin); ++p)
        {
            const LilvPort* port = lilv_plugin_get_port_by_index (plugin, p);
            const bool isInput = lilv_port_is_a (plugin, port, inputClass);
            if (lilv_port_is_a (plugin, port, audioClass))
                lilv_instance_connect_port (instance, p, audio[audioPorts++ % 4].data());
            else if (lilv_port_is_a (plugin, port, atomClass))
                lilv_instance_connect_port (instance, p, isInput ? atomIn : atomOut);
            else
                lilv_instance_connect_port (instance, p, &controls[p]);
        }
        for (auto* node : { audioClass, atomClass, inputClass })
            lilv_node_free (node);

        lilv_instance_activate (instance);
        return true;
    }

    bool openUi (const std::string& uri)
    {
        LilvNode* x11Class = lilv_new_uri (world, LV2_UI__X11UI);
        LilvUIs* uis = lilv_plugin_get_uis (plugin);
        const LilvUI* x11Ui = nullptr;
        // If the plug-in lists several X11 UIs, the last one in the list is used.
        LILV_FOREACH (uis, i, uis)
            if (lilv_ui_is_a (lilv_uis_get (uis, i), x11Class))
                x11Ui = lilv_uis_get (uis, i);
        lilv_node_free (x11Class);
        if (x11Ui == nullptr)
        {
            lilv_uis_free (uis);
            return fail ("the plug-in has no X11 UI");
        }

        const std::string uiUri = lilv_node_as_uri (lilv_ui_get_uri (x11Ui));
        // The binary and bundle file URIs become filesystem paths; bundle is freed on every later
        // path through this method.
        char* binary = lilv_file_uri_parse (lilv_node_as_uri (lilv_ui_get_binary_uri (x11Ui)), nullptr);
        char* bundle = lilv_file_uri_parse (lilv_node_as_uri (lilv_ui_get_bundle_uri (x11Ui)), nullptr);
        uiLibrary = dlopen (binary, RTLD_NOW | RTLD_LOCAL);
        lilv_free (binary);
        lilv_uis_free (uis);

        // Null when either dlopen or the dlsym lookup failed, which skips the loop below.
        const auto descriptors = uiLibrary != nullptr ? (LV2UI_DescriptorFunction) dlsym (uiLibrary, "lv2ui_descriptor") : nullptr;
        // Asks for descriptors 0, 1, 2 and so on until one's URI matches or the function returns
        // null; with no match uiDescriptor ends null.
        for (uint32_t i = 0; descriptors != nullptr && (uiDescriptor = descriptors (i)) != nullptr; ++i)
            if (uiUri == uiDescriptor->URI)
                break;
        if (uiDescriptor == nullptr)
        {
            lilv_free (bundle);
            return fail ("cannot load the UI " + uiUri);
        }

        // The parent is the host window's ID carried in a pointer; the idle interface feature with
        // null data tells the UI the host will call its idle function.
        const LV2_Feature parent { LV2_UI__parent, reinterpret_cast<void*> (host) },
            map { LV2_URID__map, &urids.feature }, access { LV2_INSTANCE_ACCESS_URI, lilv_instance_get_handle (instance) },
            resizing { LV2_UI__resize, &resize }, idleFeature { LV2_UI__idleInterface, nullptr };
        const LV2_Feature* features[] = { &parent, &map, &access, &resizing, &idleFeature, nullptr };

        LV2UI_Widget widget = nullptr;
        ui = uiDescriptor->instantiate (uiDescriptor, uri.c_str(), bundle, &Impl::writePort, this, &widget, features);
        lilv_free (bundle);
        if (ui == nullptr)
            return fail ("the UI did not open");

        // For an X11 UI the widget carries the UI's X window ID.
        pluginWindow = (Window) reinterpret_cast<uintptr_t> (widget);
        // May be null; run() only calls idle when it is not.
        idle = static_cast<const LV2UI_Idle_Interface*> (uiDescriptor->extension_data (LV2_UI__idleInterface));

        // As a host's plug-in window has it: the keys are the host's.
        XSetInputFocus (display, focus == Focus::besideThePlugin ? focusProxy : host, RevertToParent, CurrentTime);
        // Waits until the server has applied the focus change before the constructor goes on.
        XSync (display, False);
        return true;
    }

    // Port writes from the UI are accepted and dropped.
    static void writePort (LV2UI_Controller, uint32_t, uint32_t, uint32_t, const void*) {}

    // Resizes the host window to the size the UI asks for and reports success with 0.
    static int resizeHost (LV2UI_Feature_Handle handle, int width, int height)
    {
        auto& self = *static_cast<Impl*> (handle);
        XResizeWindow (self.display, self.host, (unsigned) width, (unsigned) height);
        XFlush (self.display);
        return 0;
    }

    void runAudio()
    {
        // URIs are mapped once, before the loop, so the loop does no map lookups.
        const auto stateChangedType = urids (LV2_STATE__StateChanged);
        const auto objectType = urids (LV2_ATOM__Object);
        const auto sequenceType = urids (LV2_ATOM__Sequence), chunkType = urids (LV2_ATOM__Chunk);

        while (running)
        {
            {
                const std::lock_guard<std::mutex> guard (processing);
                auto* in = reinterpret_cast<LV2_Atom_Sequence*> (atomIn);
                // An empty input sequence each block: its size covers only the body header, with
                // no events.
                in->atom = { sizeof (LV2_Atom_Sequence_Body), sequenceType };
                in->body = { 0, 0 };
                auto* out = reinterpret_cast<LV2_Atom_Sequence*> (atomOut);
                // Marks the output as a Chunk of the whole free space, which tells the plug-in how
                // much it may write; the plug-in replaces it with a sequence.
                out->atom = { atomCapacity - sizeof (LV2_Atom), chunkType };

                lilv_instance_run (instance, blockSize);

                // The events of the sequence, each padded to 8 bytes.
                const auto* bytes = reinterpret_cast<const uint8_t*> (&out->body + 1);
                // Walks the events while a full event header still fits in the written payload; an
                // empty sequence of size 8 leaves 0 bytes and the loop does not run.
                for (uint32_t offset = 0; offset + sizeof (LV2_Atom_Event) <= out->atom.size - sizeof (LV2_Atom_Sequence_Body);)
                {
                    const auto* event = reinterpret_cast<const LV2_Atom_Event*> (bytes + offset);
                    if (event->body.type == objectType
                        && reinterpret_cast<const LV2_Atom_Object*> (&event->body)->body.otype == stateChangedType)
                        ++stateChanged;
                    // Rounds each event up to 8 bytes: a 20-byte body gives 16 + 20 + 7 = 43,
                    // masked down to 40.
                    offset += (uint32_t) ((sizeof (LV2_Atom_Event) + event->body.size + 7) & ~size_t { 7 });
                }
            }
            // Sleeps outside the lock, so state() and restore() can take the mutex between blocks.
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
    }

    // The do-while makes at least one pass, even for 0 milliseconds.
    void run (int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (milliseconds);
        do
        {
            // Drains every queued event and keeps only key presses, looked up with keysym index 0.
            while (XPending (display) > 0)
            {
                XEvent event;
                XNextEvent (display, &event);
                if (event.type == KeyPress)
                    keys.push_back (XLookupKeysym (&event.xkey, 0));
            }
            if (idle != nullptr)
                idle->idle (ui);
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        } while (std::chrono::steady_clock::now() < end);
    }

    const LV2_State_Interface* stateInterface() const
    {
        return static_cast<const LV2_State_Interface*> (lilv_instance_get_extension_data (instance, LV2_STATE__interface));
    }

    // The last saved property; restore() reuses its key and type.
    StoredProperties saved;
};

Lv2UiHost::Lv2UiHost (const std::string& uri, Focus focus) : impl (std::make_unique<Impl> (uri, focus)) {}
Lv2UiHost::~Lv2UiHost() = default;

const std::string& Lv2UiHost::error() const { return impl->error; }
unsigned long Lv2UiHost::hostWindow() const { return impl->host; }
unsigned long Lv2UiHost::pluginWindow() const { return impl->pluginWindow; }
void Lv2UiHost::run (int milliseconds) { impl->run (milliseconds); }
int Lv2UiHost::stateChangedNotices() const { return impl->stateChanged.load(); }

// The size comes from the window's geometry and the position from translating its origin to root
// coordinates.
juce::Rectangle<int> Lv2UiHost::pluginWindowOnScreen() const
{
    Window root = 0, child = 0;
    int x = 0, y = 0, screenX = 0, screenY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry (impl->display, impl->pluginWindow, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates (impl->display, impl->pluginWindow, root, 0, 0, &screenX, &screenY, &child);
    return { screenX, screenY, (int) width, (int) height };
}

// Builds a synthetic key event for the keysym's keycode and sends a press and then a release to
// the plug-in's window, flushing so both reach the server now.
void Lv2UiHost::forwardKey (unsigned long keysym)
{
    XKeyEvent key {};
    key.display = impl->display;
    key.window = impl->pluginWindow;
    key.root = DefaultRootWindow (impl->display);
    key.time = CurrentTime;
    key.keycode = XKeysymToKeycode (impl->display, (KeySym) keysym);
    key.same_screen = True;
    for (const int type : { KeyPress, KeyRelease })
    {
        key.type = type;
        XSendEvent (impl->display, impl->pluginWindow, False, NoEventMask, reinterpret_cast<XEvent*> (&key));
    }
    XFlush (impl->display);
}

// Hands back the keys collected so far and leaves the list empty.
std::vector<unsigned long> Lv2UiHost::takeKeysReceived() { return std::exchange (impl->keys, {}); }

// Saves under the processing lock, keeps the property for restore(), and decodes the stored value
// as base64 text into the block.
juce::MemoryBlock Lv2UiHost::state()
{
    StoredProperties stored;
    {
        const std::lock_guard<std::mutex> guard (impl->processing);
        impl->stateInterface()->save (lilv_instance_get_handle (impl->instance), &StoredProperties::store, &stored, LV2_STATE_IS_POD, nullptr);
    }
    impl->saved = stored;
    juce::MemoryBlock block;
    block.fromBase64Encoding (juce::String::fromUTF8 (stored.value.c_str()));
    return block;
}

void Lv2UiHost::restore (const juce::MemoryBlock& block)
{
    // With nothing saved yet, one save tells which key and type the plug-in uses.
    if (impl->saved.key == 0)
        state(); // for the property the plug-in keeps its state under
    auto properties = impl->saved;
    properties.value = block.toBase64Encoding().toStdString();
    // Adds a terminating zero byte, which the size reported by retrieve then includes.
    properties.value.push_back ('\0');
    // Held for the whole restore, so no audio block runs while the plug-in reads its state.
    const std::lock_guard<std::mutex> guard (impl->processing);
    impl->stateInterface()->restore (lilv_instance_get_handle (impl->instance), &StoredProperties::retrieve, &properties, 0, nullptr);
}
