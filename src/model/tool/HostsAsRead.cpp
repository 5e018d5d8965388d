#include "HostsAsRead.h"

#include "TextAsRead.h"
#include "TopLevelDomains.h"

#include <QHostAddress>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {
using Kind = TextAsRead::Kind;

// A mark that joins two words into the labels of one host: a dot, or a mark that is not ASCII.
bool joins(const TextAsRead::Character &character) {
	return character.kind == Kind::Mark && (character.code >= 0x80 || character.code == U'.');
}

using Span = std::pair<qsizetype, qsizetype>;

// The labels of a word: the word cut where its script changes.
QList<Span> labelsOf(const TextAsRead &text, qsizetype begin, qsizetype end) {
	QList<Span> labels;
	qsizetype from = begin;
	for (qsizetype at = begin + 1; at <= end; ++at) {
		if (at < end && !text.characters()[at].newScript) continue;
		labels.append({from, at});
		from = at;
	}
	return labels;
}

bool isOctet(const QString &label) {
	bool number = false;
	const int value = label.toInt(&number);
	return number && label.size() <= 3 && value <= 255 &&
	       std::all_of(label.cbegin(), label.cend(), [](QChar c) { return c.unicode() < 0x80 && c.isDigit(); });
}

// The IPv6 references of a text: brackets, as read, around an IPv6 address (maybe with a zone).
void referencesIn(const TextAsRead &text, QList<HostsAsRead::Host> &hosts) {
	const auto &characters = text.characters();
	for (qsizetype open = 0; open < characters.size(); ++open) {
		if (characters[open].reading != QLatin1String("[")) continue;
		for (qsizetype close = open + 1; close < characters.size(); ++close) {
			if (characters[close].reading != QLatin1String("]")) continue;
			const QString inside = text.reading(open + 1, close);
			if (QHostAddress(inside).protocol() == QAbstractSocket::IPv6Protocol)
				hosts.append({open, close + 1, QLatin1Char('[') + inside.toLower() + QLatin1Char(']')});
			break;
		}
	}
}
// A word of a name, and its labels.
struct Word {
	qsizetype begin;
	qsizetype end;
	QList<Span> labels;
};

// The hosts a name holds: the words a dot or a look-alike joins, as they come.
void hostsOf(const TextAsRead &text, const QList<Word> &name, QList<HostsAsRead::Host> &hosts) {
	QStringList read;
	bool holdsOne = false;
	QList<qsizetype> octets;
	const qsizetype begin = name.first().begin;
	for (qsizetype w = 0; w < name.size(); ++w) {
		const Word &word = name[w];
		const qsizetype before = read.size();
		for (const auto &[from, to] : word.labels)
			read << text.reading(from, to).toLower();
		// The next word goes on with this one's name where one dot joins them ("bank.example.org",
		// "bank。example。org"); any other mark ends what comes before it, as several dots do ("…",
		// "‥": no name holds an empty label).
		const bool goesOn = w + 1 < name.size() && name[w + 1].begin == word.end + 1 &&
		                    text.reading(word.end, word.end + 1) == QLatin1String(".");
		// A word, or a label of one script in it, that reads as a top-level domain after another
		// label ends a host ("paypal.cоm", "bank.example.orgх"), unless the name goes on after it.
		if (w > 0 && TopLevelDomains::readsAsOne(text.text(word.begin, word.end))) {
			holdsOne = true;
			if (!goesOn) hosts.append({begin, word.end, read.join(QLatin1Char('.'))});
		} else {
			for (qsizetype i = 0; i < word.labels.size(); ++i) {
				const auto &[from, to] = word.labels[i];
				if ((i == 0 && w == 0) || !TopLevelDomains::readsAsOne(text.text(from, to))) continue;
				holdsOne = true;
				if (to < word.end || !goesOn)
					hosts.append({begin, to, read.mid(0, before + i + 1).join(QLatin1Char('.'))});
			}
		}
		// An IPv4 address: four words of an octet each, in a row.
		if (word.labels.size() == 1 && isOctet(read.last())) {
			octets << w;
			if (octets.size() >= 4)
				hosts.append({name[octets[octets.size() - 4]].begin, word.end,
				              read.mid(read.size() - 4).join(QLatin1Char('.'))});
		} else {
			octets.clear();
		}
	}
	// A longer name that holds a host reads as a host too ("www.paypal.com.evil").
	if (holdsOne && (hosts.isEmpty() || hosts.last().end != name.last().end))
		hosts.append({begin, name.last().end, read.join(QLatin1Char('.'))});
}
} // namespace

QList<HostsAsRead::Host> HostsAsRead::in(const TextAsRead &text) {
	QList<Host> hosts;
	const auto &characters = text.characters();
	QList<Word> name;
	qsizetype previousEnd = -1;
	for (qsizetype at = 0; at < characters.size();) {
		if (characters[at].kind != Kind::Letter) {
			++at;
			continue;
		}
		qsizetype end = at;
		while (end < characters.size() && characters[end].kind == Kind::Letter)
			++end;
		bool joined = previousEnd >= 0 && previousEnd < at;
		for (qsizetype between = previousEnd; joined && between < at; ++between)
			joined = joins(characters[between]);
		if (!joined && !name.isEmpty()) {
			hostsOf(text, name, hosts);
			name.clear();
		}
		name.append({at, end, labelsOf(text, at, end)});
		previousEnd = end;
		at = end;
	}
	if (!name.isEmpty()) hostsOf(text, name, hosts);
	referencesIn(text, hosts);
	return hosts;
}
