.pragma library
.import Kestrova 1.0 as Kestrova
.import UtilsCpp 1.0 as UtilsCppModule

// Shared helpers of the interface's QML files, imported as `Utils`.

// A nominal size scaled by the screen ratio: rounded (halves up), never below 1 in magnitude
// unless it is 0. Reads the ratio at each call, so a binding calling it follows ratio changes.
function getSizeWithScreenRatio(size) {
	if (size === 0)
		return 0
	const scaled = Math.round(size * Kestrova.DefaultStyle.dp)
	return size > 0 ? Math.max(1, scaled) : Math.min(-1, scaled)
}

// Index of the first entry for which callback(entry, index, array) is true, else -1. Lists
// that offer getAt (the program's list models) are read through it; a value without length
// (a plain list model) gives -1.
function findIndex(array, callback) {
	if (array === null || array === undefined || array.length === undefined)
		return -1
	const byGetAt = typeof array.getAt === "function"
	for (let i = 0; i < array.length; ++i) {
		if (callback(byGetAt ? array.getAt(i) : array[i], i, array))
			return i
	}
	return -1
}

// Equal plain values or the same object; otherwise two maps with the same non-zero number of
// members, each of a equal (==) to b's member of the same name.
function equalObject(a, b) {
	if (a == b)
		return true
	if (a === null || a === undefined || b === null || b === undefined)
		return false
	const keys = Object.keys(a)
	if (keys.length === 0 || keys.length !== Object.keys(b).length)
		return false
	for (const key of keys) {
		if (a[key] != b[key])
			return false
	}
	return true
}

// A device name without its "<back end>: " prefix ("ALSA: Headset" gives "Headset").
function deviceDisplayName(value) {
	const text = value === null || value === undefined ? "" : String(value)
	return text.replace(/^[^:]+:\s*/, "")
}

// The sign-in pages' margin on one axis (vertical or horizontal) of the main window `window`:
// the floor at the window's minimum length, the base at the style's reference length, linear in
// between and still growing beyond the reference. Base and floor are design lengths. Without a
// window, the base.
function adaptiveMargin(base, floor, vertical, window) {
	if (!window)
		return getSizeWithScreenRatio(base)
	const reference = vertical ? Kestrova.DefaultStyle.defaultHeight : Kestrova.DefaultStyle.defaultWidth
	const minimum = vertical ? window.minimumHeight : window.minimumWidth
	const length = vertical ? window.height : window.width
	const span = reference - minimum
	const value = span > 0 ? base - base / span * (reference - length) : base
	return Math.max(getSizeWithScreenRatio(floor), getSizeWithScreenRatio(value))
}

// Plain text made safe inside a rich text: the five markup characters as entities.
function escapeRichText(text) {
	return String(text === null || text === undefined ? "" : text).replace(/&/g, "&amp;").replace(/</g, "&lt;")
		.replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// A translated sentence with its "%1" to "%9" filled by values, in one pass: a "%2" in the first
// value (a name someone chose) stays as it is, where chained arg() calls would fill it with the
// second value.
function formatText(sentence, values) {
	return String(sentence).replace(/%([1-9])/g, (placeholder, number) => number <= values.length
		? String(values[number - 1] === null || values[number - 1] === undefined ? "" : values[number - 1])
		: placeholder)
}

// What a click on a link of a message or a meeting description does, by its scheme (matched
// without regard to case): "sip:" and "sips:" call the address, "mention:" opens the contact of
// the address after it, web, mail and telephone links go to the desktop. Any other scheme (a
// "file:" link, "sipfoo:") does nothing: peer text must not open local files or programs.
// Answers what was done: "call", "mention", "external" or "".
function openLink(link) {
	const text = link === null || link === undefined ? "" : String(link).trim()
	const colon = text.indexOf(":")
	if (colon <= 0)
		return ""
	const scheme = text.substring(0, colon).toLowerCase()
	if (scheme === "sip" || scheme === "sips") {
		UtilsCppModule.UtilsCpp.createCall(text)
		return "call"
	}
	if (scheme === "mention") {
		UtilsCppModule.UtilsCpp.openContactAtAddress(text.substring(colon + 1))
		return "mention"
	}
	if (["http", "https", "mailto", "tel"].indexOf(scheme) >= 0) {
		Qt.openUrlExternally(text)
		return "external"
	}
	return ""
}

// A local file URL of a path, each segment percent-encoded so that the URL reads back as that
// path ("/My Music/a#1.wav" gives "file:///My%20Music/a%231.wav"); a URL is returned unchanged.
function getUriFromSystemPath(path) {
	const text = path === null || path === undefined ? "" : String(path)
	if (text.startsWith("file://"))
		return text
	return "file://" + text.split("/").map(segment => encodeURIComponent(segment)).join("/")
}

// The local path of a file URL, percent-decoded ("file:///My%20Music" gives "/My Music"); other
// text unchanged. A URL whose escapes do not decode keeps them as they stand.
function getSystemPathFromUri(uri) {
	const text = uri === null || uri === undefined ? "" : String(uri)
	if (!text.startsWith("file://"))
		return text
	const path = text.substring("file://".length)
	try {
		return decodeURIComponent(path)
	} catch (error) {
		return path
	}
}

// Whether child lies inside parent (an item is not its own descendant).
function isDescendant(child, parent) {
	if (!child || !parent)
		return false
	for (let item = child.parent; item; item = item.parent) {
		if (item === parent)
			return true
	}
	return false
}

// Scrolls flickable vertically, as little as needed, until item (inside it) is fully in view.
function ensureVisibleY(item, flickable) {
	if (!item || !flickable || !flickable.contentItem)
		return
	const top = item.mapToItem(flickable.contentItem, 0, 0).y
	const bottom = top + item.height
	const maxY = Math.max(0, flickable.contentHeight - flickable.height)
	if (top < flickable.contentY)
		flickable.contentY = Math.max(0, Math.min(maxY, top))
	else if (bottom > flickable.contentY + flickable.height)
		flickable.contentY = Math.max(0, Math.min(maxY, bottom - flickable.height))
}

// The item the Tab key would reach from item when that one lies inside item, else undefined.
// Scrolls scrollItem so that the list's current item shows whole: its top edge when it lies above
// the visible part, its bottom edge when it lies below; a visible item does not move the view.
function updatePosition(scrollItem, list) {
	if (!scrollItem || !list || scrollItem.height === 0)
		return
	const item = list.currentItem
	if (!item)
		return
	let top = item.y
	if (list !== scrollItem)
		top += list.y
	if (list.headerItem)
		top += list.headerItem.height
	const bottom = top + item.height
	if (top < scrollItem.contentY)
		scrollItem.contentY = top
	else if (bottom > scrollItem.contentY + scrollItem.height)
		scrollItem.contentY = bottom - scrollItem.height
}

function getFirstFocusableItemInItem(item) {
	if (!item)
		return undefined
	const next = item.nextItemInFocusChain(true)
	return next && isDescendant(next, item) ? next : undefined
}

// The last item of item's focus chain: followed from its first item while the chain stays
// inside item and visible; undefined when item holds nothing that takes the focus.
function getLastFocusableItemInItem(item) {
	let current = getFirstFocusableItemInItem(item)
	if (!current)
		return undefined
	const seen = [current]
	for (;;) {
		const next = current.nextItemInFocusChain(true)
		if (!next || !next.visible || !isDescendant(next, item) || seen.indexOf(next) !== -1)
			return current
		seen.push(next)
		current = next
	}
}

// A byte count in the largest unit that keeps it at 1 or above, at most two decimals, trailing
// zeros dropped and no space: 1536 gives "1.5KB", 1234567 "1.18MB".
function formatSize(size) {
	const units = ["B", "KB", "MB", "GB", "TB"]
	let value = Math.max(0, Number(size) || 0)
	let unit = 0
	while (value >= 1024 && unit < units.length - 1) {
		value /= 1024
		++unit
	}
	return parseFloat(value.toFixed(2)) + units[unit]
}

// Whether the point of a mouse event of source, mapped into target, lies inside target.
function pointIsInItem(source, target, mouse) {
	if (!source || !target || !mouse)
		return false
	const point = source.mapToItem(target, mouse.x, mouse.y)
	return point.x >= 0 && point.y >= 0 && point.x < target.width && point.y < target.height
}

// The emoji text of an emoji picture's file name ("1f44b-1f3fc.svg"): the code points of the
// part before the first dot, written in hexadecimal and joined with "-" (or "_").
function codepointFromFilename(name) {
	const code = String(name || "").split(".")[0].replace(/_/g, "-")
	const points = code.split("-").map(part => parseInt(part, 16)).filter(point => !isNaN(point))
	return points.length ? String.fromCodePoint.apply(null, points) : ""
}

// The text with its first character upper-cased ("opus" gives "Opus"); empty for no text.
function capitalizeFirstLetter(text) {
	const value = text === null || text === undefined ? "" : String(text)
	return value.length === 0 ? "" : value.charAt(0).toUpperCase() + value.slice(1)
}

// Asks in window whether to download and install codec (a downloadable codec); on acceptance shows
// a loading popup while it installs, then says how it went. Each outcome calls its callback:
// declined, installed and loaded, or failed (download, unpacking or loading).
function openCodecOnlineInstallerDialog(window, codec, cancelCallBack, successCallBack, errorCallBack) {
	const call = callback => {
		if (typeof callback === "function")
			callback()
	}
	if (!window || !codec) {
		call(cancelCallBack)
		return
	}
	const fail = text => {
		window.closeLoadingPopup()
		//: "Error"
		window.showInformationPopup(qsTr("information_popup_error_title"), text, false)
		call(errorCallBack)
	}
	//: "Install a codec"
	window.showConfirmationLambdaPopup(qsTr("codec_install"),
		//: "Do you want to download and install the %1 codec?"
		qsTr("download_codec").arg(capitalizeFirstLetter(codec.mimeType)), "", confirmed => {
			if (!confirmed) {
				call(cancelCallBack)
				return
			}
			const connections = []
			const connect = (signal, handler) => {
				signal.connect(handler)
				connections.push([signal, handler])
			}
			const disconnectAll = () => connections.forEach(pair => pair[0].disconnect(pair[1]))
			//: "The codec could not be downloaded."
			connect(codec.downloadError, () => { disconnectAll(); fail(qsTr("information_popup_codec_download_error_text")) })
			//: "The codec could not be saved."
			connect(codec.extractError, () => { disconnectAll(); fail(qsTr("information_popup_codec_save_error_text")) })
			connect(codec.loaded, success => {
				disconnectAll()
				if (!success) {
					//: "The codec could not be installed."
					fail(qsTr("information_popup_codec_install_error_text"))
					return
				}
				window.closeLoadingPopup()
				//: "Success"
				window.showInformationPopup(qsTr("information_popup_success_title"),
					//: "The codec has been installed."
					qsTr("information_popup_codec_installed_text"), true)
				call(successCallBack)
			})
			//: "Downloading the codec…"
			window.showLoadingPopup(qsTr("codec_downloading"), false)
			codec.downloadAndExtract(false)
		})
}
