/*
 * Keeps one message's reactions as list rows, replaced whole.
 */
#include "EmojiList.h"

#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(EmojiList)

QSharedPointer<EmojiList> EmojiList::create() {
	return ThreadHandoff::shareInThreadOf(new EmojiList(), QCoreApplication::instance());
}

EmojiList::EmojiList() {
	// The shared pointer owns the list, so the QML engine must not garbage-collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QList<Reaction> EmojiList::getReactions() const {
	return mRows;
}

void EmojiList::setReactions(QList<Reaction> reactions) {
	resetData(std::move(reactions));
}
