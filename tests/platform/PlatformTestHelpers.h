// Small helpers the stand-in tests share.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/media.h>

#include <list>
#include <memory>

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

// A core over folder (made when missing), started, with one account of that identity that
// registers nowhere (restored when the folder has it); listener hears it from the start.
inline std::shared_ptr<kestrova::Core> startedCore(const QString &folder, const char *identity,
                                                   const std::shared_ptr<kestrova::CoreListener> &listener = nullptr,
                                                   const char *conferenceFactory = nullptr) {
	QDir().mkpath(folder);
	auto core = std::make_shared<kestrova::Core>(kestrova::Config::newWithFactory((folder + "/rc").toStdString(), ""),
	                                             folder.toStdString());
	if (listener) core->addListener(listener);
	core->start();
	if (core->getAccountList().empty()) {
		auto params = core->createAccountParams();
		params->setIdentityAddress(kestrova::Address::parse(identity));
		params->enableRegister(false);
		if (conferenceFactory) params->setConferenceFactoryUri(conferenceFactory);
		auto account = core->createAccount(params);
		core->addAccount(account);
		core->setDefaultAccount(account);
	}
	core->iterate();
	return core;
}

// The identifiers of the devices, in order.
inline QStringList ids(const std::list<std::shared_ptr<kestrova::AudioDevice>> &devices) {
	QStringList result;
	for (const auto &device : devices)
		result << QString::fromStdString(device->getId());
	return result;
}

} // namespace platform_test
