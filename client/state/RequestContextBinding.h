#pragma once

class ServerConnection;
class TableManager;
class UserManager;

// Keeps the connection's request context equal to the session from now on: the own player id
// (set at login, cleared at logout) and the location of `user`, the room id of `table` (set at a
// join). The binding ends with any of the three objects.
void BindRequestContext(ServerConnection& connection, const UserManager& user, const TableManager& table);
