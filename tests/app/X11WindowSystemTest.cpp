/*
 * Plays the other programs and the window manager on an X server: it creates windows and sets
 * their properties over its own xcb connection, then checks what X11WindowSystem reads from the
 * same server. Requests of different connections have no common order, so the tests that create
 * windows call sync() before reading. Without ORVELLE_X11_TEST the connection stays null and
 * init() skips each test function.
 */
#include "TestRegistry.h"

#include "tool/desktop/DesktopTools.h"
#include "tool/desktop/X11WindowSystem.h"

#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

// Runs only under a virtual X server of its own (ctest "app_x11"): it rewrites the root
// window's client list, which belongs to the window manager of a real display.
class X11WindowSystemTest : public QObject {
	Q_OBJECT
private:
	xcb_connection_t *mConnection = nullptr;
	// Points into the setup data owned by mConnection: never freed here, and valid only until the
	// disconnect.
	xcb_screen_t *mScreen = nullptr;

	// Interns the name, creating the atom when the server does not know it yet (the 0 argument),
	// and waits for the reply. xcb allocates replies with malloc, hence std::free as the deleter.
	xcb_atom_t atom(const char *name) {
		auto reply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
		    xcb_intern_atom_reply(mConnection, xcb_intern_atom(mConnection, 0, uint16_t(strlen(name)), name), nullptr),
		    &std::free);
		return reply ? reply->atom : XCB_ATOM_NONE;
	}
	// The id is made on the client's side, so this returns before the server has created the
	// window. It starts unmapped, without any property, and lives until the connection closes
	// unless a test destroys it.
	xcb_window_t createWindow(uint32_t background = 0) {
		const xcb_window_t window = xcb_generate_id(mConnection);
		const uint32_t values[] = {background};
		xcb_create_window(mConnection, XCB_COPY_FROM_PARENT, window, mScreen->root, 0, 0, 40, 30, 0,
		                  XCB_WINDOW_CLASS_INPUT_OUTPUT, mScreen->root_visual, XCB_CW_BACK_PIXEL, values);
		return window;
	}
	// The count is in items of the given format, not in bytes: two atoms at format 32 are a count
	// of 2.
	void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint8_t format, const void *data,
	                 uint32_t count) {
		xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, window, name, type, format, count, data);
	}
	void setText(xcb_window_t window, const char *name, const char *type, const QByteArray &text) {
		setProperty(window, atom(name), atom(type), 8, text.constData(), uint32_t(text.size()));
	}
	void setAtoms(xcb_window_t window, const char *name, const QList<const char *> &values) {
		QList<xcb_atom_t> atoms;
		for (const char *value : values)
			atoms.append(atom(value));
		setProperty(window, atom(name), XCB_ATOM_ATOM, 32, atoms.constData(), uint32_t(atoms.size()));
	}
	// The data is one or more icons in a row, each as width, height, then width × height ARGB
	// pixels.
	void setIcon(xcb_window_t window, const QList<uint32_t> &data) {
		setProperty(window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 32, data.constData(), uint32_t(data.size()));
	}
	void setClientList(const QList<xcb_window_t> &windows) {
		setProperty(mScreen->root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32, windows.constData(),
		            uint32_t(windows.size()));
	}
	// Waits until the server has handled everything sent so far.
	void sync() {
		// The server handles one connection's requests in order, so the reply to this harmless one
		// shows that the earlier ones are done. Waiting for it also flushes xcb's output buffer.
		free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
	}

private slots:
	// Skipped function by function (a skip in initTestCase would stop the later classes of the run).
	void initTestCase() {
		if (!qEnvironmentVariableIsSet("ORVELLE_X11_TEST")) return;
		// xcb_connect() returns an object even when it fails, so the error has to be asked for; a
		// null check would not notice it.
		mConnection = xcb_connect(nullptr, nullptr);
		QVERIFY(!xcb_connection_has_error(mConnection));
		mScreen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
	}
	void init() {
		if (!mConnection) QSKIP("needs its own X server: ctest -R app_x11");
	}
	void cleanupTestCase() {
		if (mConnection) xcb_disconnect(mConnection);
	}

	void listsTheManagedWindows() {
		const xcb_window_t editor = createWindow();
		setText(editor, "_NET_WM_NAME", "UTF8_STRING", "Éditeur — notes");
		// Two strings, instance then class, each ended by a NUL: 6 + 1 + 6 + 1 = 14 bytes. Without
		// the length, QByteArray would stop at the first NUL and lose "Editor", the expected owner
		// name.
		setText(editor, "WM_CLASS", "STRING", QByteArray("editor\0Editor\0", 14));
		setAtoms(editor, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_NORMAL"});
		const xcb_window_t dock = createWindow();
		setText(dock, "_NET_WM_NAME", "UTF8_STRING", "Panel");
		setAtoms(dock, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DOCK"});
		const xcb_window_t hidden = createWindow();
		setText(hidden, "_NET_WM_NAME", "UTF8_STRING", "Minimised");
		// The hidden state comes second, so a reader that looks at the first state alone would
		// miss it.
		setAtoms(hidden, "_NET_WM_STATE", {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_HIDDEN"});
		const xcb_window_t legacy = createWindow();
		// Only the old WM_NAME, whose STRING type is Latin-1: the single byte e9 is "é" there, but
		// invalid as UTF-8.
		setProperty(legacy, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, "Caf\xe9", 4);
		const xcb_window_t unnamed = createWindow();
		setClientList({editor, dock, hidden, legacy, unnamed});
		sync();

		X11WindowSystem system;
		const QList<WindowDescription> windows = system.windows();
		QCOMPARE(windows.size(), 5);
		QCOMPARE(windows.at(0).number, std::optional<quint32>(editor));
		QCOMPARE(windows.at(0).name, std::optional<QString>("Éditeur — notes"));
		QCOMPARE(windows.at(0).ownerName, QString("Editor"));
		QCOMPARE(windows.at(0).layer, std::optional<int>(0));
		QVERIFY(!windows.at(0).minimized);
		QVERIFY(windows.at(1).layer != std::optional<int>(0));
		QVERIFY(windows.at(2).minimized);
		QCOMPARE(windows.at(3).name, std::optional<QString>("Café"));
		QVERIFY(!windows.at(4).name.has_value());

		DesktopTools::setWindowSystem(std::make_shared<X11WindowSystem>());
		const QVariantList shareable = DesktopTools::getWindows();
		// Taken back before the checks, because a failing QCOMPARE returns from the function at
		// once and would leave it set for later tests.
		DesktopTools::setWindowSystem(nullptr);
		// Of the five, the dock (layer), the minimised window and the unnamed one are left out;
		// the client list's order is kept.
		QCOMPARE(shareable.size(), 2);
		QCOMPARE(shareable.at(0).toMap().value("windowId").toUInt(), editor);
		QCOMPARE(shareable.at(1).toMap().value("windowId").toUInt(), legacy);
	}

	void iconIsTheLargestGiven() {
		const xcb_window_t window = createWindow();
		// A 2×2 icon with its four pixels, then the header of a 3×3 one whose nine pixels the loop
		// appends, each carrying its index.
		QList<uint32_t> data{2, 2, 0xff000001, 0xff000002, 0xff000003, 0xff000004, 3, 3};
		for (uint32_t i = 0; i < 9; ++i)
			data.append(0x80ff0000 | i);
		setIcon(window, data);
		sync();
		const QImage icon = X11WindowSystem().windowIcon(window);
		QCOMPARE(icon.size(), QSize(3, 3));
		// Column 2 of row 1 is pixel 1 × 3 + 2 = 5; the half-transparent alpha has to come through
		// unchanged.
		QCOMPARE(icon.pixel(2, 1), 0x80ff0005u);
	}

	// Guards against reading past the end of a malformed icon property another program set.
	void malformedIconsAreRefused_data() {
		QTest::addColumn<QList<uint32_t>>("data");
		QTest::addColumn<QSize>("size");
		QTest::newRow("fewer pixels than announced") << QList<uint32_t>{4, 4, 1, 2, 3} << QSize();
		QTest::newRow("empty icon") << QList<uint32_t>{0, 0} << QSize();
		// The size multiplied in 32 bits wraps to 1, just the one pixel that follows, so only a
		// wider calculation notices it. The valid 1×1 icon before it must still be returned.
		QTest::newRow("huge second icon") << QList<uint32_t>{1, 1, 7, 0xFFFFFFFF, 0xFFFFFFFF, 1} << QSize(1, 1);
		QTest::newRow("size only") << QList<uint32_t>{16} << QSize();
	}
	void malformedIconsAreRefused() {
		QFETCH(QList<uint32_t>, data);
		QFETCH(QSize, size);
		const xcb_window_t window = createWindow();
		setIcon(window, data);
		sync();
		const QImage icon = X11WindowSystem().windowIcon(window);
		// A default QSize() is (-1, -1) and counts as empty: such rows expect no icon at all.
		QCOMPARE(icon.isNull(), size.isEmpty());
		if (!size.isEmpty()) QCOMPARE(icon.size(), size);
	}

	void imageOfAShownWindow() {
		const xcb_window_t window = createWindow(0xff0000);
		xcb_map_window(mConnection, window);
		// Zero width and height reach to the window's edges, so all of it is painted with the red
		// background.
		xcb_clear_area(mConnection, 0, window, 0, 0, 0, 0);
		sync();
		const QImage image = X11WindowSystem().windowImage(window);
		QCOMPARE(image.size(), QSize(40, 30));
		QCOMPARE(QColor(image.pixel(10, 10)), QColor(Qt::red));
	}

	void goneWindowGivesNullImages() {
		const xcb_window_t window = createWindow();
		xcb_destroy_window(mConnection, window);
		sync();
		X11WindowSystem system;
		QVERIFY(system.windowImage(window).isNull());
		QVERIFY(system.windowIcon(window).isNull());
	}

	void noDisplayListsNothing() {
		orvelle::test::MessageCapture capture;
		// The capture exists before the system does, so a warning from the constructor counts too.
		// Two calls follow, yet the warning may appear only once.
		X11WindowSystem system(":9999");
		QVERIFY(system.windows().isEmpty());
		QVERIFY(system.windowImage(1).isNull());
		QCOMPARE(capture.count(QtWarningMsg, "No X11 display"), 1);
	}
};

ORVELLE_TEST(X11WindowSystemTest)
#include "X11WindowSystemTest.moc"
