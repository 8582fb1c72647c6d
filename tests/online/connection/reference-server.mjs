// A game server made of the reference socket.io and Node's own ciphers, sharing no code with the client.
//
//   node reference-server.mjs PORT AES_KEY AES_IV SIGN_KEY TIME_MS [ERROR...]
//
// It prints its port, then a line for each request: the event and the decrypted envelope. The first logins
// are refused with the given error numbers, one each. It ends when its input closes.
import { createCipheriv, createDecipheriv, createHash } from "node:crypto";
import { createServer } from "node:http";
import { Server } from "socket.io";

const [port, key, iv, signKey, time, ...errors] = process.argv.slice(2);
const separator = "::::md5::::";

const sign = (body) => createHash("md5").update(`${body}&${signKey}`).digest("hex");
const run = (cipher, bytes) => Buffer.concat([cipher.update(bytes), cipher.final()]);

function seal(reply) {
  const body = run(createCipheriv("aes-128-cbc", key, iv), JSON.stringify(reply)).toString("base64");
  return body + separator + sign(body);
}

function open(message) {
  const [body, signature] = message.split(separator);
  if (signature !== sign(body)) throw new Error("wrong signature");
  return run(createDecipheriv("aes-128-cbc", key, iv), Buffer.from(body, "base64")).toString();
}

function login() {
  if (errors.length > 0) return { err: Number(errors.shift()) };
  return { user: { id: "41", userId: `user-${time}`, username: "少馆主" } };
}

// A quick heartbeat, so that a client that does not answer pings is soon dropped.
const http = createServer();
const io = new Server(http, { transports: ["websocket"], pingInterval: 100, pingTimeout: 1500 });
io.on("connection", (socket) => {
  let pongs = 0;
  socket.conn.on("heartbeat", () => ++pongs === 3 && console.log("heartbeats"));
  for (const [event, answer] of Object.entries({ login, message: () => ({}) })) {
    socket.on(event, (message) => {
      const request = open(message);
      console.log(event, request);
      const { code, actionId, uuid } = JSON.parse(request);
      socket.emit(`${event}Back`, seal({ code, actionId, uuid, data: answer(), dateTime: Number(time) }));
    });
  }
});
http.listen(Number(port), "127.0.0.1", () => console.log(http.address().port));
process.stdin.on("end", () => process.exit()).resume();
