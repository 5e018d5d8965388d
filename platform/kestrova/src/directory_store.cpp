#include "directory_store.h"

#include "kestrova/auth_info.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/directory.h"
#include "kestrova/factory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace kestrova {
namespace directory_store {
namespace {
const std::string SectionPrefix = "ldap_";
// The credentials address books use, beside the bind passwords of the LDAP sections.
const QString CarddavKey = QStringLiteral("carddav");

QString secretsPath(const std::string &dataDir) {
	return QString::fromStdString((std::filesystem::path(dataDir) / "directory-secrets.json").string());
}

QJsonObject readSecrets(const std::string &dataDir) {
	if (dataDir.empty()) return {};
	QFile file(secretsPath(dataDir));
	if (!file.open(QIODevice::ReadOnly)) return {};
	return QJsonDocument::fromJson(file.readAll()).object();
}

// Realm and user of the credentials each core's address books use.
using Marks = std::list<std::pair<std::string, std::string>>;
std::mutex marksMutex;
std::map<std::weak_ptr<const Core>, Marks, std::owner_less<std::weak_ptr<const Core>>> marks;

void writeSecrets(const std::string &dataDir, const QJsonObject &secrets) {
	if (dataDir.empty()) return;
	if (secrets.isEmpty()) {
		QFile::remove(secretsPath(dataDir));
		return;
	}
	QSaveFile file(secretsPath(dataDir));
	if (!file.open(QIODevice::WriteOnly)) return;
	file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	file.write(QJsonDocument(secrets).toJson(QJsonDocument::Compact));
	file.commit();
}
} // namespace

void load(Core &core, Config &config, const std::string &dataDir) {
	if (!core.getRemoteContactDirectories().empty()) return;
	const QJsonObject secrets = readSecrets(dataDir);
	// Everything is read before anything is registered: each registration writes the store again.
	std::list<std::shared_ptr<RemoteContactDirectory>> directories;
	for (const auto &section : config.getSectionsNamesList()) {
		if (section.rfind(SectionPrefix, 0) != 0) continue;
		auto params = core.createLdapParams();
		params->setServer(config.getString(section, "server", ""));
		params->setEnabled(config.getBool(section, "enabled", true));
		params->setDelay(config.getInt(section, "delay", params->getDelay()));
		params->setBindDn(config.getString(section, "bind_dn", ""));
		params->setPassword(secrets.value(QString::fromStdString(section)).toString().toStdString());
		params->setAuthMethod(Ldap::AuthMethod(config.getInt(section, "auth_method", int(params->getAuthMethod()))));
		params->enableTls(config.getBool(section, "tls", false));
		params->setServerCertificatesVerificationMode(Ldap::CertVerificationMode(
		    config.getInt(section, "verify", int(params->getServerCertificatesVerificationMode()))));
		params->setBaseObject(config.getString(section, "base_object", ""));
		params->setFilter(config.getString(section, "filter", params->getFilter()));
		params->setNameAttribute(config.getString(section, "name_attribute", params->getNameAttribute()));
		params->setSipAttribute(config.getString(section, "sip_attribute", params->getSipAttribute()));
		params->setSipDomain(config.getString(section, "sip_domain", ""));
		params->setDebugLevel(Ldap::DebugLevel(config.getInt(section, "debug", 0)));
		auto directory = core.createLdapRemoteContactDirectory(params);
		directory->setTimeout(unsigned(config.getInt(section, "timeout", int(directory->getTimeout()))));
		directory->setLimit(unsigned(config.getInt(section, "limit", int(directory->getLimit()))));
		directory->setMinCharacters(unsigned(config.getInt(section, "min_characters", 0)));
		directories.push_back(directory);
	}
	for (const auto &directory : directories)
		core.addRemoteContactDirectory(directory);
	for (const auto &value : secrets.value(CarddavKey).toArray()) {
		const QJsonObject entry = value.toObject();
		const std::string realm = entry.value("realm").toString().toStdString();
		const std::string username = entry.value("username").toString().toStdString();
		// A core started again still holds them.
		if (!core.findAuthInfo(realm, username, ""))
			core.addAuthInfo(Factory::get()->createAuthInfo(
			    username, "", entry.value("password").toString().toStdString(), "", realm, "", ""));
		rememberCredentials(core, realm, username);
	}
}

void rememberCredentials(const Core &core, const std::string &realm, const std::string &username) {
	std::lock_guard<std::mutex> guard(marksMutex);
	for (auto it = marks.begin(); it != marks.end();)
		it = it->first.expired() ? marks.erase(it) : std::next(it);
	Marks &own = marks[core.weak_from_this()];
	if (std::find(own.begin(), own.end(), std::make_pair(realm, username)) == own.end())
		own.emplace_back(realm, username);
}

std::list<std::shared_ptr<const AuthInfo>> credentials(const Core &core) {
	Marks own;
	{
		std::lock_guard<std::mutex> guard(marksMutex);
		const auto it = marks.find(core.weak_from_this());
		if (it != marks.end()) own = it->second;
	}
	std::list<std::shared_ptr<const AuthInfo>> result;
	const auto records = core.getAuthInfoList();
	for (const auto &[realm, username] : own)
		for (auto it = records.rbegin(); it != records.rend(); ++it)
			if ((*it)->getRealm() == realm && (*it)->getUsername() == username && (*it)->getDomain().empty()) {
				result.push_back(*it);
				break;
			}
	return result;
}

void save(const Core &core, Config &config, const std::string &dataDir) {
	for (const auto &section : config.getSectionsNamesList())
		if (section.rfind(SectionPrefix, 0) == 0) config.cleanSection(section);
	QJsonObject secrets;
	int index = 0;
	for (const auto &directory : core.getRemoteContactDirectories()) {
		const auto params = directory->getLdapRemoteContactDirectory();
		if (!params) continue;
		const std::string section = SectionPrefix + std::to_string(index++);
		config.setString(section, "server", params->getServer());
		config.setBool(section, "enabled", params->getEnabled());
		config.setInt(section, "delay", params->getDelay());
		config.setString(section, "bind_dn", params->getBindDn());
		config.setInt(section, "auth_method", int(params->getAuthMethod()));
		config.setBool(section, "tls", params->tlsEnabled());
		config.setInt(section, "verify", int(params->getServerCertificatesVerificationMode()));
		config.setString(section, "base_object", params->getBaseObject());
		config.setString(section, "filter", params->getFilter());
		config.setString(section, "name_attribute", params->getNameAttribute());
		config.setString(section, "sip_attribute", params->getSipAttribute());
		config.setString(section, "sip_domain", params->getSipDomain());
		config.setInt(section, "debug", int(params->getDebugLevel()));
		config.setInt(section, "timeout", int(directory->getTimeout()));
		config.setInt(section, "limit", int(directory->getLimit()));
		config.setInt(section, "min_characters", int(directory->getMinCharacters()));
		if (!params->getPassword().empty())
			secrets.insert(QString::fromStdString(section), QString::fromStdString(params->getPassword()));
	}
	QJsonArray accepted;
	for (const auto &info : credentials(core))
		accepted.append(QJsonObject{{"realm", QString::fromStdString(info->getRealm())},
		                            {"username", QString::fromStdString(info->getUsername())},
		                            {"password", QString::fromStdString(info->getPassword())}});
	if (!accepted.isEmpty()) secrets.insert(CarddavKey, accepted);
	writeSecrets(dataDir, secrets);
}

} // namespace directory_store
} // namespace kestrova
