.pragma library

// Text forms of the messaging page: a reply with its quote, a forward, a duration, and a list
// toggle. Pure functions of their arguments.

const QuoteLimit = 500;

function reply(text, quote) {
	const quoted = String(quote === undefined || quote === null ? "" : quote);
	if (quoted === "")
		return text;
	// Counted in code points, so that a character outside the basic plane is never cut in half
	// (this engine's Array.from walks a text by code units).
	let end = 0;
	for (let count = 0; end < quoted.length && count < QuoteLimit; ++count)
		end += quoted.codePointAt(end) > 0xFFFF ? 2 : 1;
	const kept = quoted.slice(0, end);
	return "> " + kept.replace(/\n/g, "\n> ") + "\n\n" + text;
}

function forward(messages) {
	return "Forwarded message:\n" + (messages || []).map(message => message && message.msg !== undefined && message.msg !== null ? String(message.msg) : "").join("\n\n");
}

// A new list: without every element equal to id when it holds one, else with id at the end.
function toggle(ids, id) {
	const list = Array.prototype.slice.call(ids || []);
	return list.indexOf(id) >= 0 ? list.filter(value => value !== id) : list.concat([id]);
}

function duration(milliseconds) {
	const seconds = Math.floor(Math.max(0, Number(milliseconds) || 0) / 1000);
	const rest = seconds % 60;
	return Math.floor(seconds / 60) + ":" + (rest < 10 ? "0" : "") + rest;
}
