/*
 * Follows one room at a time: setChatCore moves the participantsChanged connection to the new room
 * and fills the rows, and each later signal has reload build them afresh from the room's current
 * participants.
 */
#include "ParticipantInfoList.h"

#include "core/chat/ChatCore.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>

DEFINE_ABSTRACT_OBJECT(ParticipantInfoList)

QSharedPointer<ParticipantInfoList> ParticipantInfoList::create() {
	QSharedPointer<ParticipantInfoList> list(new ParticipantInfoList(), &ThreadHandoff::deleteLater);
	// Without an application object the list stays in the creating thread.
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	return list;
}

QSharedPointer<ParticipantInfoList> ParticipantInfoList::create(const QSharedPointer<ChatCore> &chatCore) {
	auto list = create();
	// Binding checks for the UI thread, so this overload must be called there.
	list->setChatCore(chatCore);
	return list;
}

ParticipantInfoList::ParticipantInfoList() {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ParticipantInfoList::~ParticipantInfoList() = default;

void ParticipantInfoList::setChatCore(const QSharedPointer<ChatCore> &chatCore) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	// Cut before the pointer changes, or the former room would go on refilling the list. Binding
	// the same room twice would otherwise connect it twice and reload twice per change.
	if (mChatCore) disconnect(mChatCore.get(), &ChatCore::participantsChanged, this, nullptr);
	mChatCore = chatCore;
	qDebug() << "[ParticipantInfoList] : set Chat " << mChatCore.get();
	clearData();
	if (!mChatCore) return;
	connect(mChatCore.get(), &ChatCore::participantsChanged, this, &ParticipantInfoList::reload);
	reload();
}

QSharedPointer<ChatCore> ParticipantInfoList::getChatCore() const {
	return mChatCore;
}

void ParticipantInfoList::reload() {
	// An unbound list reloads to no rows.
	const auto participants = mChatCore ? mChatCore->getParticipants() : QList<QSharedPointer<ParticipantCore>>();
	resetData();
	for (const auto &participant : participants)
		add(participant);
}

QVariant ParticipantInfoList::data(const QModelIndex &index, int role) const {
	if (!isValidRow(index) || index.row() < 0 || role != 0) return QVariant();
	const auto participant = getAt<ParticipantCore>(index.row());
	return participant ? QVariant::fromValue(new ParticipantGui(participant)) : QVariant();
}
