.pragma library

// What the Assistant's media tile and preview derive from a file or link record, and how their
// Play button drives a player.

function text(value) {
	return value === undefined || value === null ? "" : String(value)
}

// The key the transfer files a record under: its id, else its address.
function mediaKey(file) {
	if (!file)
		return ""
	const id = text(file.id)
	return id !== "" ? id : text(file.url)
}

// The kind to show: the transfer's resolved kind for the key, the record's own, then its MIME type.
function kind(mediaKinds, file) {
	const key = mediaKey(file)
	const resolved = key !== "" && mediaKinds ? text(mediaKinds[key]) : ""
	if (resolved !== "")
		return resolved
	const own = file ? text(file.kind) : ""
	if (own !== "")
		return own
	const mime = file ? text(file.mime) : ""
	if (mime.startsWith("image/"))
		return "image"
	if (mime.startsWith("video/"))
		return "video"
	if (mime.startsWith("audio/"))
		return "audio"
	return "file"
}

// A size in decimal units: "999 B", "1.5 KB", "500.0 MB"; empty for 0 or what is not a number.
function fileSize(bytes) {
	const value = Number(bytes)
	if (bytes === undefined || bytes === null || bytes === "" || !isFinite(value) || value === 0)
		return ""
	if (value < 1000)
		return value + " B"
	if (value < 1000000)
		return (value / 1000).toFixed(1) + " KB"
	return (value / 1000000).toFixed(1) + " MB"
}

// Milliseconds as unpadded minutes and two-digit seconds: 65000 reads 1:05, an hour 60:00.
function duration(value) {
	const number = Number(value)
	const seconds = Math.floor((isFinite(number) && number > 0 ? number : 0) / 1000)
	const rest = seconds % 60
	return Math.floor(seconds / 60) + ":" + (rest < 10 ? "0" : "") + rest
}

// Pauses a playing player, else plays it. Played to its end it holds its last frame (a
// millisecond before the end): Play then starts over rather than play that millisecond.
function playOrPause(player, playing) {
	if (playing) {
		player.pause()
		return
	}
	if (player.duration > 0 && player.position >= player.duration - 1)
		player.position = 0
	player.play()
}
