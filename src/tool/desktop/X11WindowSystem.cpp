/*
 * Lists the windows of an X11 display and fetches their icons and pictures over xcb. Each public
 * call builds a short-lived Connection, which looks up the needed atoms and is closed on return,
 * so calls share nothing but the display name. Window ids come from the window manager's client
 * list and go back in for icons and pictures; a window may have closed in between, so a missing
 * reply counts as an absent value or a null image. The helpers read properties through Connection,
 * which checks type and format before handing bytes on.
 */
#include "X11WindowSystem.h"

#include <QDebug>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

DEFINE_ABSTRACT_OBJECT(X11WindowSystem)

namespace {
// xcb hands out replies allocated with malloc, which the caller must release with free. A null
// reply is allowed: unique_ptr then skips the deleter.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T *value) {
	return Reply<T>(value, &std::free);
}

// Longest property read, in 32-bit units: room for a few large icons.
constexpr uint32_t MaxPropertyLength = 4 * 1024 * 1024;

// Index into both AtomNames and Connection::mAtoms, so a new entry goes before AtomCount and at
// the same place in AtomNames. A name left out there would be a null pointer passed to strlen.
enum Atom {
	NetClientList,
	NetWmName,
	Utf8String,
	NetWmWindowType,
	NetWmWindowTypeNormal,
	NetWmWindowTypeDialog,
	NetWmState,
	NetWmStateHidden,
	NetWmIcon,
	AtomCount
};
constexpr std::array<const char *, AtomCount> AtomNames{"_NET_CLIENT_LIST",
                                                        "_NET_WM_NAME",
                                                        "UTF8_STRING",
                                                        "_NET_WM_WINDOW_TYPE",
                                                        "_NET_WM_WINDOW_TYPE_NORMAL",
                                                        "_NET_WM_WINDOW_TYPE_DIALOG",
                                                        "_NET_WM_STATE",
                                                        "_NET_WM_STATE_HIDDEN",
                                                        "_NET_WM_ICON"};

// Owns one xcb connection and the atoms interned on it. Check isValid() before using anything
// else: after a failed connect the atoms are unset.
class Connection {
public:
	explicit Connection(const QByteArray &displayName) {
		mConnection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &mScreen);
		if (xcb_connection_has_error(mConnection)) return;
		// All requests are sent before the first reply is awaited, so the lookups cost about one
		// round trip instead of one per atom.
		std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
		for (int i = 0; i < AtomCount; ++i)
			cookies[i] = xcb_intern_atom(mConnection, 0, uint16_t(strlen(AtomNames[i])), AtomNames[i]);
		for (int i = 0; i < AtomCount; ++i) {
			auto answer = reply(xcb_intern_atom_reply(mConnection, cookies[i], nullptr));
			// An atom without a reply becomes XCB_ATOM_NONE, which property() treats as an absent
			// property.
			mAtoms[i] = answer ? answer->atom : XCB_ATOM_NONE;
		}
		mValid = true;
	}
	~Connection() {
		// xcb_connect returns an object even when it fails, and that one has to be released too,
		// so this does not depend on mValid.
		xcb_disconnect(mConnection);
	}
	Connection(const Connection &) = delete;
	Connection &operator=(const Connection &) = delete;

	bool isValid() const {
		return mValid;
	}
	xcb_connection_t *get() const {
		return mConnection;
	}
	xcb_atom_t atom(Atom atom) const {
		return mAtoms[atom];
	}
	const xcb_setup_t *setup() const {
		return xcb_get_setup(mConnection);
	}
	xcb_window_t root() const {
		// xcb_connect stored the number of the display's default screen in mScreen. The setup only
		// offers an iterator, so the loop steps to that screen; running out of screens gives
		// XCB_WINDOW_NONE.
		xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup());
		for (int i = 0; i < mScreen && screens.rem; ++i)
			xcb_screen_next(&screens);
		return screens.rem ? screens.data->root : XCB_WINDOW_NONE;
	}

	// The property's value; nothing when it is absent or not of the given type and format.
	std::optional<QByteArray> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint8_t format) const {
		if (name == XCB_ATOM_NONE) return std::nullopt;
		auto answer = reply(xcb_get_property_reply(
		    mConnection, xcb_get_property(mConnection, 0, window, name, type, 0, MaxPropertyLength), nullptr));
		// The reply is null when the window is gone. For an absent property the server answers
		// with type none and format 0, and for another type with that actual type, so this
		// comparison catches both.
		if (!answer || answer->type != type || answer->format != format) return std::nullopt;
		return QByteArray(static_cast<const char *>(xcb_get_property_value(answer.get())),
		                  xcb_get_property_value_length(answer.get()));
	}
	// Items of a format 32 property as numbers: 8 bytes give 2 values. An absent property and an
	// empty one both give an empty list.
	QList<uint32_t> property32(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
		const QByteArray bytes = property(window, name, type, 32).value_or(QByteArray());
		QList<uint32_t> values(bytes.size() / 4);
		if (!values.isEmpty()) memcpy(values.data(), bytes.constData(), values.size() * sizeof(uint32_t));
		return values;
	}

private:
	xcb_connection_t *mConnection = nullptr;
	int mScreen = 0;
	bool mValid = false;
	std::array<xcb_atom_t, AtomCount> mAtoms{};
};

std::optional<QString> windowName(const Connection &x, xcb_window_t window) {
	// The UTF-8 title is preferred; the older WM_NAME serves windows that set only that, and its
	// STRING type is Latin-1.
	if (const auto utf8 = x.property(window, x.atom(NetWmName), x.atom(Utf8String), 8)) return QString::fromUtf8(*utf8);
	if (const auto latin1 = x.property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8))
		return QString::fromLatin1(*latin1);
	return std::nullopt;
}

// Ordinary windows are on layer 0; docks, panels, menus and the like above it.
int windowLayer(const Connection &x, xcb_window_t window) {
	const QList<uint32_t> types = x.property32(window, x.atom(NetWmWindowType), XCB_ATOM_ATOM);
	if (types.isEmpty()) return 0;
	// A window may list several types in order of preference, and only the first decides here. A
	// window that states no type counts as ordinary.
	return types.first() == x.atom(NetWmWindowTypeNormal) || types.first() == x.atom(NetWmWindowTypeDialog) ? 0 : 1;
}

// WM_CLASS holds the instance name then the class name, each ended by a null byte.
QString windowClass(const Connection &x, xcb_window_t window) {
	const QList<QByteArray> parts =
	    x.property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8).value_or(QByteArray()).split('\0');
	// "term\0Term\0" splits into "term", "Term" and an empty part, so index 1 is the class. An
	// absent property splits into one empty part and gives an empty string.
	return parts.size() > 1 ? QString::fromLocal8Bit(parts.at(1)) : QString();
}
} // namespace

X11WindowSystem::X11WindowSystem(const QByteArray &displayName) : mDisplayName(displayName) {
}

QList<WindowDescription> X11WindowSystem::windows() {
	Connection x(mDisplayName);
	if (!x.isValid()) {
		qWarning().noquote() << log().arg("No X11 display to list the windows of");
		return {};
	}
	QList<WindowDescription> result;
	// Without a window manager that keeps the client list, the property is absent and the result
	// is empty.
	for (uint32_t window : x.property32(x.root(), x.atom(NetClientList), XCB_ATOM_WINDOW)) {
		WindowDescription description;
		description.number = window;
		description.layer = windowLayer(x, window);
		description.name = windowName(x, window);
		description.ownerName = windowClass(x, window);
		description.minimized =
		    x.property32(window, x.atom(NetWmState), XCB_ATOM_ATOM).contains(x.atom(NetWmStateHidden));
		result.append(description);
	}
	return result;
}

QImage X11WindowSystem::windowIcon(quint32 windowId) {
	Connection x(mDisplayName);
	if (!x.isValid()) return {};
	// A list of icons, each its width, its height and width × height ARGB pixels: keep the
	// largest that fits in what the window really gave.
	const QList<uint32_t> data = x.property32(windowId, x.atom(NetWmIcon), XCB_ATOM_CARDINAL);
	qsizetype best = -1;
	quint64 bestArea = 0;
	// For a 16×16 icon followed by a 32×32 one, the first takes 2 + 256 items, so the second
	// starts at 258 and wins with an area of 1024.
	for (qsizetype at = 0; at + 2 <= data.size();) {
		// Multiplied in 64 bits: 65536 × 65536 would wrap to 0 in 32 bits.
		const quint64 area = quint64(data.at(at)) * data.at(at + 1);
		// With a size that cannot be right, the start of the next icon is unknown too, so the walk
		// ends and keeps the best icon found before it.
		if (area == 0 || area > quint64(data.size() - at - 2)) break;
		if (area > bestArea) {
			bestArea = area;
			best = at;
		}
		at += 2 + qsizetype(area);
	}
	if (best < 0) return {};
	// Both fit an int, since their product is no larger than the number of items received.
	const int width = int(data.at(best));
	const int height = int(data.at(best + 1));
	QImage icon(width, height, QImage::Format_ARGB32);
	// Copied row by row, because QImage decides where its own lines start. The items are already
	// 32-bit ARGB numbers in host order, as Format_ARGB32 stores them.
	for (int y = 0; y < height; ++y)
		memcpy(icon.scanLine(y), data.constData() + best + 2 + qsizetype(y) * width, size_t(width) * 4);
	return icon;
}

QImage X11WindowSystem::windowImage(quint32 windowId) {
	Connection x(mDisplayName);
	if (!x.isValid()) return {};
	auto geometry = reply(xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), windowId), nullptr));
	if (!geometry || geometry->width == 0 || geometry->height == 0) return {};
	auto image = reply(xcb_get_image_reply(
	    x.get(),
	    xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, windowId, 0, 0, geometry->width, geometry->height, ~0u),
	    nullptr));
	if (!image) return {}; // gone, or not viewable
	// Only the usual 32 bits per pixel in the host's byte order map straight onto a QImage.
	int bitsPerPixel = 0;
	// Depth counts the meaningful bits, not the storage: the server's format table tells whether a
	// pixel of depth 24 takes 32 bits.
	for (auto formats = xcb_setup_pixmap_formats_iterator(x.setup()); formats.rem; xcb_format_next(&formats))
		if (formats.data->depth == image->depth) bitsPerPixel = formats.data->bits_per_pixel;
	const bool hostOrder =
	    (x.setup()->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
	if (bitsPerPixel != 32 || !hostOrder || (image->depth != 24 && image->depth != 32)) {
		qWarning().noquote() << log().arg("Unsupported window pixel format, depth") << image->depth;
		return {};
	}
	const int length = xcb_get_image_data_length(image.get());
	// Taken from the reply's length, so padding at the end of rows is included: 20000 bytes for 50
	// rows give 400 per row, enough for 100 pixels.
	const int stride = length / geometry->height;
	if (stride < geometry->width * 4) return {};
	// At depth 24 the fourth byte of a pixel has no meaning, and Format_RGB32 ignores it.
	const QImage view(xcb_get_image_data(image.get()), geometry->width, geometry->height, stride,
	                  image->depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
	// The view only borrows the reply's memory, which is freed on return, so the caller needs a
	// deep copy.
	return view.copy();
}
