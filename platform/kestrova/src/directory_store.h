// Where a core keeps its LDAP directories: their values in the configuration (sections
// "ldap_<n>"); their bind passwords, the credentials its address books use (each with the books it
// answers, named with the address it was kept for), those of its accounts (each with the account
// it was kept with: its identity, server and route) and the whole addresses of address books (user
// information, query, fragment), in a document the application keeps for it (in its keychain) and
// hands back before the next start. No secret this version is given is written to the
// configuration or to any other file of the core. What an earlier version wrote there (a server
// address with its user information, an address book's whole address) stays where it is until the
// application's keychain holds it, then leaves.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace kestrova {
class AccountParams;
class AuthInfo;
class Config;
class Core;
class FriendList;

namespace directory_store {
// Registers the stored directories with a core that has none yet, with the secrets of the
// document (empty: none), and gives its address books their whole addresses and their own
// credentials. A section of which no line was read makes none. The directories of the sections
// named in fixed keep those names when saved.
void load(Core &core, Config &config, const std::string &secrets, const std::set<std::string> &fixed);
// The directories of the configuration before a provisioning document is applied to it, read once
// per core: an earlier version's password named by its section goes only to the server and bind DN
// that section had then.
void readBeforeProvisioning(const Core &core, const Config &config);
// Whether that section of the configuration (as it holds it now) is a directory whose bind password
// is kept in the secrets document or in its server address, or may be (it binds as someone).
bool keepsBindPassword(const Config &config, const std::string &section, const std::string &secretsDocument);
// Whether that section (as config holds it) names the server and bind DN of a kept bind password:
// one the secrets document keeps, or one a directory of the configuration before keeps.
bool takesKeptBindPassword(const Config &config, const std::string &section, const Config &before,
                           const std::string &secretsDocument);
// Whether the secrets document keeps credentials of that user (an address book's, or an earlier
// version's kept for none, which an account of that user may take).
bool keepsCredentialsOf(const std::string &secretsDocument, const std::string &username);
// Whether load() ran for that core: before, nothing is written.
bool loaded(const Core &core);
// Whether a document can be read whole (an empty one holds nothing): one that cannot is taken as
// holding nothing.
bool readable(const std::string &document);
// Writes the core's LDAP directories into the configuration (each in the next free "ldap_<n>", or
// in the section load() was told to keep for it; those before the first that moves keep the
// sections they were read from or last written to, as they stand while they read back as they are)
// and returns the secrets document of
// them, of the address-book credentials and of the address books' whole addresses (empty when
// there is no secret to keep), followed, as the last document handed in had it, by what that one
// held for directories and books of a file not read whole (an LDAP section of the configuration,
// the friends database).
std::string save(const Core &core, Config &config);
// A document the application's keychain holds, handed after load(): the directories and address
// books take what they lack of it, and what an earlier version's files held for it leaves them.
// True when a file must be written again for that.
bool kept(Core &core, const std::string &secrets);
// Whether every LDAP section of the configuration was read whole.
bool serversReadWhole(const Config &config);
// Whether an earlier version's files still hold secrets that no kept document does.
bool holdsFormerSecrets(const Core &core);
// A list read from the friends database with that address, which carries secrets: an earlier
// version's, kept there until the keychain holds it.
void readFormerListAddress(const Core &core, const std::shared_ptr<FriendList> &list, const std::string &address);
// The address the friends database keeps for a list.
std::string storedListAddress(const Core &core, const std::shared_ptr<FriendList> &list);
// The credentials of that realm and user answered an address book's server, or were given to a
// book as its own: kept from the next save on, as long as the core holds them (with the books
// whose credentials they are). False when they already were.
bool rememberCredentials(const Core &core, const std::string &realm, const std::string &username);
// Per remembered realm and user, the core's record that answers (the newest, of no SIP domain), and
// per credentials kept with an account, the record that answers it.
std::list<std::shared_ptr<const AuthInfo>> credentials(const Core &core);
// Whether the record is one the core keeps with an account (its identity, server and route as they
// were when kept), and then whether these parameters are still that account's; none for any other
// record.
std::optional<bool> answersKeptAccount(const Core &core, const AuthInfo &record, const AccountParams &params);
// The records kept with an account as it was (previous), now that its identity, server or route
// changed (params): no longer kept, for the core to drop. None when they did not change.
std::list<std::shared_ptr<const AuthInfo>> keptWithFormer(const Core &core, const AccountParams &previous,
                                                          const AccountParams &params);
// The address books for which an earlier version kept credentials without naming them, where more
// than one could be theirs: none was given. Each is named once.
std::list<std::string> takeBooksWithoutPassword(const Core &core);
} // namespace directory_store
} // namespace kestrova
