// Small helpers the stand-in tests share.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QtTest>
#include <kestrova/kestrova.h>

#include <list>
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

// A started core over folder with one account at identity, its default (the account is
// restored when the folder has it); hosted rooms through factory when given.
inline std::shared_ptr<kestrova::Core> startCoreWithAccount(const QString &folder, const std::string &identity,
                                                            const std::string &factory = {}) {
	QDir().mkpath(folder);
	auto core = std::make_shared<kestrova::Core>(kestrova::Config::newWithFactory((folder + "/rc").toStdString(), ""),
	                                             folder.toStdString());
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

} // namespace platform_test
