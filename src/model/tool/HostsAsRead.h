// The hosts a reader sees in a text (TextAsRead): a word that reads as a top-level domain of the
// public suffix list after another word, an IPv4 address, or an IPv6 reference. Two words are one
// host's labels where a dot stands between them, or a mark that is no ASCII one (it may look
// like a dot: "·", "。", "‥", "°", "᠃"), or nothing but a change of script ("bankᣟexample"). Any
// thread.
#pragma once

#include <QList>
#include <QString>

class TextAsRead;

class HostsAsRead {
public:
	struct Host {
		// Where it lies among the text's characters: from the first word of its labels to the end
		// of its top-level domain, or the brackets of an IPv6 reference.
		qsizetype begin = 0;
		qsizetype end = 0;
		// Its labels as read, in lower case, joined by dots ("bank.example.org").
		QString name;
	};

	static QList<Host> in(const TextAsRead &text);
};
