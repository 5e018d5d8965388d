// Small helpers the stand-in tests share.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/media.h>
#include <kestrova/sim.h>

#include <list>
#include <map>
#include <memory>
#include <mutex>

namespace platform_test {

inline void writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(content);
}

inline QByteArray readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files under folder (at any depth) whose bytes contain text.
inline QStringList filesHolding(const QString &folder, const QByteArray &text) {
	QStringList found;
	QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		if (readFile(path).contains(text)) found << path;
	}
	return found;
}

// A started core over folder (made when missing) with one account at identity that registers
// nowhere, its default (the account is restored when the folder has it); hosted rooms through
// factory when given; listener hears it from the start.
inline std::shared_ptr<kestrova::Core>
startCoreWithAccount(const QString &folder, const std::string &identity, const std::string &factory = {},
                     const std::shared_ptr<kestrova::CoreListener> &listener = nullptr) {
	QDir().mkpath(folder);
	auto core = std::make_shared<kestrova::Core>(kestrova::Config::newWithFactory((folder + "/rc").toStdString(), ""),
	                                             folder.toStdString());
	if (listener) core->addListener(listener);
	core->start();
	if (core->getAccountList().empty()) {
		auto params = core->createAccountParams();
		params->setIdentityAddress(kestrova::Address::parse(identity));
		params->enableRegister(false);
		if (!factory.empty()) params->setConferenceFactoryUri(factory);
		auto account = core->createAccount(params);
		core->addAccount(account);
		core->setDefaultAccount(account);
	}
	core->iterate();
	return core;
}

// Removes the folders under root (what earlier test functions left).
inline void removeSubfolders(const QString &root) {
	for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
		QDir(QDir(root).filePath(name)).removeRecursively();
}

// Cores of the process by name, each over a folder of its own with one account, talking to
// each other through the simulated network.
class NamedCores {
public:
	// A started core (the account of its folder when it has one); hosted rooms through factory.
	std::shared_ptr<kestrova::Core> start(const QString &name, const std::string &identity,
	                                      const std::string &factory = {}) {
		mStarted[name] = {identity, factory};
		return mCores[name] = startCoreWithAccount(folder(name), identity, factory);
	}
	std::shared_ptr<kestrova::Core> operator[](const QString &name) const {
		const auto it = mCores.find(name);
		return it == mCores.end() ? nullptr : it->second;
	}
	QString folder(const QString &name) const {
		return mDir.filePath(name);
	}
	// The folder of all their folders.
	QString root() const {
		return mDir.path();
	}
	// Enough turns of every core for anything that travels between them to arrive.
	void pump(int rounds = 8) const {
		for (int i = 0; i < rounds; ++i)
			for (const auto &[name, core] : mCores)
				core->iterate();
	}
	// The core stopped, and a new one started over its folder.
	void restart(const QString &name) {
		mCores[name]->stop();
		const auto [identity, factory] = mStarted[name];
		start(name, identity, factory);
	}
	void restartAll() {
		for (const auto &[name, core] : mCores)
			restart(name);
	}
	// Every core stopped and gone, their folders too.
	void clear() {
		for (const auto &[name, core] : mCores)
			core->stop();
		mCores.clear();
		removeSubfolders(mDir.path());
	}

private:
	QTemporaryDir mDir;
	std::map<QString, std::shared_ptr<kestrova::Core>> mCores;
	std::map<QString, std::pair<std::string, std::string>> mStarted; // identity, factory
};

// The lines the core logs, from any thread.
class LogRecorder : public kestrova::LoggingServiceListener {
public:
	void onLogMessageWritten(const std::shared_ptr<kestrova::LoggingService> &, const std::string &, kestrova::LogLevel,
	                         const std::string &message) override {
		std::lock_guard<std::mutex> guard(mutex);
		lines << QString::fromStdString(message);
	}
	QStringList all() {
		std::lock_guard<std::mutex> guard(mutex);
		return lines;
	}
	std::mutex mutex;
	QStringList lines;
};

// The identifiers of the devices, in order.
inline QStringList ids(const std::list<std::shared_ptr<kestrova::AudioDevice>> &devices) {
	QStringList result;
	for (const auto &device : devices)
		result << QString::fromStdString(device->getId());
	return result;
}

// The name of a store's file in the core's data folder.
inline const char *storeFileName(kestrova::StoreKind store) {
	switch (store) {
	case kestrova::StoreKind::Contacts:
		return "friends.db";
	case kestrova::StoreKind::CallHistory:
		return "call-history.db";
	case kestrova::StoreKind::ChatRooms:
		return "chats.json";
	case kestrova::StoreKind::Meetings:
		break;
	}
	return "meetings.ics";
}

// One item the user keeps in a store, named label, for the account me: a contact, a missed call,
// a message received, a meeting.
inline void addToStore(const std::shared_ptr<kestrova::Core> &core, kestrova::StoreKind store, const QString &label,
                       const std::string &me) {
	const std::string name = label.toStdString();
	switch (store) {
	case kestrova::StoreKind::Contacts: {
		auto list = core->getFriendListByName("contacts");
		if (!list) {
			list = core->createFriendList();
			list->setDisplayName("contacts");
			core->addFriendList(list);
		}
		auto contact = core->createFriend();
		contact->setName(name);
		contact->setAddress(kestrova::Address::parse("sip:" + name + "@example.org"));
		list->addFriend(contact);
		break;
	}
	case kestrova::StoreKind::CallHistory: {
		const auto peer = kestrova::sim::peer("sip:" + name + "@remote.org");
		const auto call = peer->call(core, me);
		core->iterate();
		peer->hangUp(call);
		break;
	}
	case kestrova::StoreKind::ChatRooms:
		kestrova::sim::receiveMessages(core, {{"sip:carol@remote.org", me, name}});
		break;
	case kestrova::StoreKind::Meetings: {
		auto info = kestrova::Factory::get()->createConferenceInfo();
		info->setUri(kestrova::Address::parse("sip:" + name + "@meetings.example.org"));
		info->setSubject(name);
		core->storeConferenceInformation(info);
		break;
	}
	}
	core->iterate();
}

// What the user sees of a store (the items addToStore puts there), sorted.
inline QStringList storeItems(const std::shared_ptr<kestrova::Core> &core, kestrova::StoreKind store) {
	QStringList found;
	switch (store) {
	case kestrova::StoreKind::Contacts:
		for (const auto &list : core->getFriendsLists())
			for (const auto &contact : list->getFriends())
				found << QString::fromStdString(contact->getName());
		break;
	case kestrova::StoreKind::CallHistory:
		for (const auto &log : core->getCallLogs())
			found << QString::fromStdString(log->getRemoteAddress()->getUsername());
		break;
	case kestrova::StoreKind::ChatRooms:
		for (const auto &room : core->getChatRooms())
			for (const auto &event : room->getHistoryEvents(0))
				if (const auto message = event->getChatMessage())
					found << QString::fromStdString(message->getUtf8Text());
		break;
	case kestrova::StoreKind::Meetings:
		for (const auto &info : core->getConferenceInformationList())
			found << QString::fromStdString(info->getSubject());
		break;
	}
	found.sort();
	return found;
}

} // namespace platform_test
