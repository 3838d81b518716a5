// The tests' PostgreSQL is the one server/cluster/run starts a group on.
export { startPostgres } from '../../cluster/postgres.js';
