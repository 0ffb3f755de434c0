#!/bin/sh
# Starts an sshd of its own for the recipe test: on a free loopback port,
# with a throwaway host key and login key and its own configuration, all in
# DIR, and writes DIR/ssh_config, where the hosts login1, login2 and login3
# are three logins to it as the current user. Stop it with
# kill "$(cat DIR/sshd.pid)".
#
#   sh local-sshd.sh DIR
#
# Exit status 0 when the logins work, 77 when no sshd can be started here
# (not installed, or not runnable by this user), 1 on other errors.
set -eu
dir=$(cd "$1" && pwd)
sshd=/usr/sbin/sshd
[ -x "$sshd" ] || { echo "local-sshd.sh: $sshd is not installed (openssh-server)" >&2; exit 77; }
command -v ssh >/dev/null || { echo "local-sshd.sh: ssh is not installed (openssh-client)" >&2; exit 77; }
# sshd's privilege separation needs its empty folder; only root makes it.
if [ "$(id -u)" -eq 0 ]; then mkdir -p /run/sshd; fi

ssh-keygen -q -t ed25519 -N '' -f "$dir/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$dir/login_key"
cp "$dir/login_key.pub" "$dir/authorized_keys"
chmod 600 "$dir/authorized_keys"
port=$(perl -MIO::Socket::INET -e 'print IO::Socket::INET->new(Listen => 1, LocalAddr => "127.0.0.1", LocalPort => 0, Proto => "tcp")->sockport')
cat >"$dir/sshd_config" <<END
Port $port
ListenAddress 127.0.0.1
HostKey $dir/host_key
PidFile $dir/sshd.pid
AuthorizedKeysFile $dir/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
PermitRootLogin prohibit-password
StrictModes no
MaxStartups 100:30:200
MaxSessions 100
LogLevel ERROR
# The login's shell reads no start-up files (bash reads ~/.bashrc when sshd
# starts it at level 1), as a batch account's would not: what the recipe
# costs is measured, not what a user's shell does first.
SetEnv SHLVL=1
END
cat >"$dir/ssh_config" <<END
Host login1 login2 login3
  HostName 127.0.0.1
  Port $port
  User $(id -un)
  IdentityFile $dir/login_key
  IdentitiesOnly yes
  BatchMode yes
  StrictHostKeyChecking no
  UserKnownHostsFile /dev/null
  KexAlgorithms curve25519-sha256
  LogLevel ERROR
END
"$sshd" -f "$dir/sshd_config" -E "$dir/sshd.log" || { cat "$dir/sshd.log" >&2; exit 77; }
tries=0
until ssh -F "$dir/ssh_config" login1 true 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -ge 50 ]; then
    echo "local-sshd.sh: no login to the sshd on port $port:" >&2
    cat "$dir/sshd.log" >&2
    ssh -F "$dir/ssh_config" login1 true || true
    exit 1
  fi
  sleep 0.1
done
